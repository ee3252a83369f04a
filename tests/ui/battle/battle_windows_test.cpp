#include <regex>

#include "battle/battle_test.h"
#include "battle/entity/skill_ids.h"
#include "data/hubs/level_hub.h"
#include "data/hubs/level_progress_hub.h"
#include "data/hubs/setting_hub.h"
#include "data/hubs/user_hub.h"
#include "engine/core/application.h"
#include "engine/render/camera.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "framework/messages/event_name_define.h"
#include "framework/messages/task_event_define.h"
#include "shell/game_test.h"
#include "shell/video/advertisement.h"
#include "ui/battle/hud/boss_appera_view.h"
#include "ui/battle/hud/game_battle_view.h"
#include "ui/battle/popups/battle_choose_view.h"
#include "ui/battle/popups/game_revive_view.h"
#include "ui/battle/popups/game_settlement_view.h"
#include "ui/battle/popups/skill_choose_cell.h"
#include "ui/battle/popups/stop_view.h"
#include "ui/framework/popups/loading_view.h"
#include "ui/framework/qb_button.h"
#include "ui/framework/qb_text.h"
#include "ui/framework/rich_text.h"
#include "ui/framework/ui_manager.h"

namespace test {
namespace {

using namespace tarnwick;

constexpr auto kFirstCard = "BattleChooseView/SafeArea/Middle/Grid/Card1/Bg";
constexpr auto kDealAgain = "BattleChooseView/SafeArea/Middle/ChangeOne/ChangeOneBtn";
constexpr auto kTakeAll = "BattleChooseView/SafeArea/Middle/All/ChangeOneBtn";
constexpr auto kPause = "GameTopView/SafeArea/Top/Pause/Btn";
constexpr auto kTopUp = "GameBattleView/SafeArea/Bottom/GasolineVolume/Icon";
constexpr auto kOil = "GameBattleView/SafeArea/Bottom/GasolineVolume/Text";
constexpr auto kUltimate = "GameBattleView/SafeArea/Bottom/BigMove";
constexpr auto kCountdown = "GameReviveView/SafeArea/Panel/Timer/Fore/Text";
constexpr auto kGet = "GameSettlementView/SafeArea/List/Btn/BtnGet";
constexpr const char* kCardLanguages[] = {"English", "ChineseSimplified", "ChineseTraditional", "Korean"};
// What a card's paper may show, top to bottom: the words before the amount, the amount, the words after it,
// or the words of a skill of no figure.
constexpr const char* kCardWords[] = {"DesTxt", "Value", "DesTail", "Alone"};

// The whole game in the first chapter, where no monster comes and no node ends by itself.
class BattleWindowsTest : public GameTest {
 public:
  BattleWindowsTest() { Begin(); }

  void Begin() {
    BootGame();
    for (const auto& wave : AllTabs().TbMonsterWave.DataList) {
      HubTest::Edit(wave).Count = 0;
      HubTest::Edit(wave).Wavetime = 3600;
    }
    EnterBattle(1);
    RunFor(0.1f);
  }

  static GameWorldManager& Run() { return GameWorldManager::Ins(); }
  static BattleWorld& World() { return CurrentBattle(); }
  static PlayerEntity& Car() { return BattleTest::Car(); }
  static LevelProgressData& Saved() { return LevelProgressHub::Ins().LevelProgressData(); }
  template <class Controller>
  static bool IsShown() {
    return bool(UIManager::Ins().GetWindow<Controller>());
  }
  template <class Controller>
  void Await() {
    RunUntil(IsShown<Controller>);
    RunFor(0.4f);
  }

  void StartNode() {
    GridCells cells{};
    cells[0][2] = 1;
    Run().SetCarInitHP(static_cast<float>(AllTabs().TbCar.Get(1001).Hp));
    World().InitData(cells, {});
    World().OnEnter();
  }
  void Fight() {
    StartNode();
    RunUntil([] { return World().GetGameStart(); });
  }
  void WinNode() {
    World().SetPassLevelVictory();
    RunUntil([] { return !World().GetPlayerEntity(); });
  }
  void LevelUp() {
    World().AddExp(1e6f);
    RunFor(1.2f);
  }
  void Wreck() { BattleTest::Hurt(Car(), Car().GetMaxHP() * 2); }
  void OfferRevive() {
    Run().AddLevelNode();
    Fight();
    Wreck();
    Await<GameReviveViewController>();
  }
  void UnlockUltimate() { LevelHub::Ins().LevelData().SetCurrLevel(2); }
};

TEST_F(BattleWindowsTest, TheTopBarReportsThePlayAreaAndNeverShowsNegativeHealth) {
  ASSERT_TRUE(World().ScreenArea);
  EXPECT_NEAR(Distance(World().ScreenArea->max, Camera::Main()->UnzoomedView().max), 0, 0.01);
  EXPECT_NEAR(Distance(World().ScreenArea->min, Camera::Main()->UnzoomedView().min), 0, 0.01);

  Run().SetHealthVal(750, 1000);
  for (const auto& [full, shown] : {std::pair{1000.f, "750"}, {200.f, "0"}}) {
    EventManager::Ins().SendEvent(EventNameDefine::REFRESHPLAYERHP, RefreshPlayerHpEventMessage(full));
    EXPECT_EQ(TextAt("GameTopView/SafeArea/Top/HealthBar/Handle/HpText"), shown);
  }
}

TEST_F(BattleWindowsTest, TheCurtainCoversTheScreenAndThenLeavesIt) {
  const auto curtainAfter = [this](int step) {
    EventManager::Ins().SendEvent(EventNameDefine::CROSSSTAGE, CrossStageEventMessage(step));
    RunFor(1.1f);
    return ScreenRectOf(*At("GameCrossStageView/SafeArea/Move"));
  };
  RunFor(5);  // the preparation screen moves the curtain too, until its car has parked
  const Rect closed = curtainAfter(1);
  EXPECT_LE(closed.min.x, 0);
  EXPECT_NEAR(closed.max.x, App().screenSize.x, 0.5);
  EXPECT_NEAR(curtainAfter(2).max.x, 0, 0.5);
}

TEST_F(BattleWindowsTest, TheBossWarningClosesItself) {
  Screens().ShowBossWarning();
  Await<BossApperaViewController>();
  RunUntil([] { return !IsShown<BossApperaViewController>(); }, 3);
}

TEST_F(BattleWindowsTest, TopUpsFuelTheUltimateUntilTheyRunOut) {
  UnlockUltimate();
  UserHub::Ins().AddAdCoupon(3);
  Fight();
  const auto ultimate = At(kUltimate)->Get<QbButton>();
  EXPECT_TRUE(ultimate->IsLocked());

  const int coupons = UserHub::Ins().GetAdCoupon();
  for (int tap = 0; tap < 3; ++tap) Tap(kTopUp);
  EXPECT_EQ(UserHub::Ins().GetAdCoupon(), coupons - 2);
  EXPECT_EQ(TextAt(kOil), "100");
  EXPECT_EQ(Saved().OilCount(), 100);
  EXPECT_EQ(Saved().OilAdCount(), 0);

  BattleTest::Hurt(Car(), Car().GetMaxHP() * 0.75f);
  RunFor(1.1f);
  EXPECT_TRUE(At("GameBattleView/Waring")->IsActive());
  EXPECT_TRUE(ultimate->Host().Require("Effect")->IsActive());
  Tap(kUltimate);
  EXPECT_TRUE(ultimate->IsLocked());
  RunFor(1.1f);
  EXPECT_NEAR(std::stoi(TextAt(kOil)), 100 - Car().GetUseOilCount(), 2 * Car().GetOilRecoveryCount() + 1);
  EXPECT_FALSE(At("GameBattleView/Waring")->IsActive());
}

TEST_F(BattleWindowsTest, ARefusedTopUpLeavesTheFightRunning) {
  UnlockUltimate();
  Fight();
  UserHub::Ins().SubAdCoupon(UserHub::Ins().GetAdCoupon());
  ASSERT_TRUE(Advertisement::Instance().ShowRewardAd({}));
  At(kTopUp)->Get<QbButton>()->Invoke();
  EXPECT_EQ(Time::Scale(), 1);
}

TEST_F(BattleWindowsTest, SpendingTheLastCouponTurnsTheBadgesIntoVideos) {
  UnlockUltimate();
  UserHub::Ins().SubAdCoupon(UserHub::Ins().GetAdCoupon());
  UserHub::Ins().AddAdCoupon(1);
  Fight();
  LevelUp();
  const auto oilBadge = At(kTopUp)->Require<Image>("Icon/Ad");
  const auto takeAllBadge = At(kTakeAll)->Require<Image>("Image");
  ASSERT_EQ(takeAllBadge->GetSprite(), UserHub::Ins().GetCouponSpite(true));
  Tap(kDealAgain);
  ASSERT_EQ(UserHub::Ins().GetAdCoupon(), 0);
  EXPECT_EQ(takeAllBadge->GetSprite(), UserHub::Ins().GetCouponSpite(true));
  EXPECT_EQ(oilBadge->GetSprite(), UserHub::Ins().GetCouponSpite(false));
}

TEST_F(BattleWindowsTest, TheChoicesVideosRunOutAndOneThatIsCutShortGivesNothing) {
  UserHub::Ins().SubAdCoupon(UserHub::Ins().GetAdCoupon());
  Fight();
  LevelUp();
  Tap(kTakeAll);
  RunFor(1);
  Tap("LocalVideo/SafeArea/CloseBtn");
  RunUntil([] { return !Advertisement::Instance().IsBusy(); });
  RunFor(0.5f);
  EXPECT_TRUE(World().GetSkills().empty());
  EXPECT_EQ(Time::Scale(), 0);

  UserHub::Ins().AddAdCoupon(20);
  for (int tap = 0; tap < 11; ++tap) Tap(kDealAgain);
  EXPECT_EQ(UserHub::Ins().GetAdCoupon(), 10);
  for (int level = 0; level < 4; ++level) {
    Tap(kTakeAll);
    LevelUp();
  }
  EXPECT_EQ(World().GetSkills().size(), 9u);
}

TEST_F(BattleWindowsTest, ASkillChosenInALaterNodeGoesToThatNodesCar) {
  const auto& pool = AllTabs().TbSkillPool.DataList;
  auto& wage = HubTest::Edit(
      *std::ranges::find_if(pool, [](const auto& row) { return SkillId::kWage.Contains(row.SkillId); }));
  wage.Repeated = 1;
  wage.Maxget = 2;
  Saved().SetNotHasSkill({wage.SkillId});
  for (int node = 1; node <= 2; ++node) {
    Fight();
    const int before = Car().GetTurnAddCoin();
    LevelUp();
    EXPECT_EQ(Time::Scale(), 0);
    EXPECT_FALSE(At("BattleChooseView/SafeArea/Middle/Grid/Card2")->IsActive());
    Tap(kFirstCard);
    EXPECT_GT(Car().GetTurnAddCoin(), before);
    EXPECT_EQ(At("GameBattleView/SafeArea/Bottom/ScrollView/Viewport/AttrContent")->ChildCount(), node);
    WinNode();
  }
}

TEST_F(BattleWindowsTest, WithNoSkillLeftTheFightGoesOn) {
  Saved().SetNotHasSkill({110001});
  Fight();
  LevelUp();
  Tap(kFirstCard);
  LevelUp();
  EXPECT_FALSE(IsShown<BattleChooseViewController>());
  EXPECT_EQ(Time::Scale(), 1);
}

// A level that comes while a choice is opening or open is raised, but brings no second choice.
TEST_F(BattleWindowsTest, ALevelGainedWhileTheChoiceOpensOrIsOpenBringsNoSecondChoice) {
  const auto chooseAndCount = [this] {
    std::vector<std::string> levels;
    for (; IsShown<BattleChooseViewController>(); RunFor(1.2f)) {
      levels.push_back(TextAt("BattleChooseView/SafeArea/Title/Star/Text"));
      Tap(kFirstCard);
    }
    return levels;
  };
  Fight();
  const int first = World().GetExtLevel();
  World().AddExp(1e6f);
  World().AddExp(1e6f);  // the window is still loading
  RunFor(1.2f);
  EXPECT_EQ(chooseAndCount(), std::vector{std::to_string(first + 2)});
  EXPECT_EQ(Time::Scale(), 1);

  LevelUp();
  World().AddExp(1e6f);  // the window is open, and keeps the level that it opened for
  EXPECT_EQ(chooseAndCount(), std::vector{std::to_string(first + 3)});
  EXPECT_EQ(World().GetExtLevel(), first + 4);
  EXPECT_EQ(World().GetSkills().size(), 2u);
  EXPECT_EQ(Time::Scale(), 1);
}

// The pause window opened while the choice was loading stays in charge once a card is picked.
TEST_F(BattleWindowsTest, APauseTakenAsTheChoiceOpensOutlastsIt) {
  Fight();
  World().AddExp(1e6f);
  At(kPause)->Get<QbButton>()->Invoke();  // a tap takes two frames, and the choice is built in one
  ASSERT_TRUE(IsShown<StopViewController>());
  RunFor(1.2f);
  Tap(kFirstCard);
  RunFor(0.5f);
  ASSERT_TRUE(IsShown<StopViewController>());
  EXPECT_EQ(Time::Scale(), 0);
  Tap("StopView/SafeArea/BG/Bottom/ContinueBtn");
  EXPECT_EQ(Time::Scale(), 1);
}

// Whatever a card is dealt, in every language, its words and amount stay on the paper between its ribbon and
// its stars, and none of them spills from its box.
TEST_F(BattleWindowsTest, EverySkillsDescriptionFitsItsCard) {
  Fight();
  LevelUp();
  const auto view = UIManager::Ins().GetWindow<BattleChooseViewController>()->View();
  const ObjectHandle host = At("BattleChooseView/SafeArea/Middle/Grid/Card1");
  const auto card = host->Get<SkillChooseCell>();
  for (const char* language : kCardLanguages) {
    SettingHub::Ins().ChangeLanguage(language);
    for (const auto& row : AllTabs().TbSkillPool.DataList) {
      const auto& skill = AllTabs().TbSkill.Get(row.SkillId);
      card->Init(skill, view);
      RunFor(0.05f);
      SCOPED_TRACE(std::string(language) + ": " + DisplayText(skill.Desc));
      const ObjectHandle body = host->Require("Quality/" + std::to_string(skill.SkillQuality));
      const Rect paper = ScreenRectOf(*body->Require("Paper"));
      const float top = ScreenRectOf(*body->Require("Banner")).min.y;
      const float bottom = ScreenRectOf(*body->Require("Stars")).max.y;
      int shown = 0;
      for (const char* part : kCardWords) {
        const auto text = At(kFirstCard)->Require<engine::Text>(part);
        if (!text->Host().IsActive()) continue;
        ++shown;
        EXPECT_FALSE(text->Overflows()) << part;
        const Rect box = ScreenRectOf(text->Host());
        EXPECT_LE(box.max.y, top + 1) << part;
        EXPECT_GE(box.min.y, bottom - 1) << part;
        EXPECT_GE(box.min.x, paper.min.x) << part;
        EXPECT_LE(box.max.x, paper.max.x) << part;
      }
      EXPECT_GT(shown, 0);
    }
  }
}

// A skill whose description has no figure shows it alone, in larger type than the others and still within its
// card, in place of the description and the empty space of an amount.
TEST_F(BattleWindowsTest, ASkillOfNoFigureSaysWhatItDoesLarger) {
  Fight();
  LevelUp();
  const auto view = UIManager::Ins().GetWindow<BattleChooseViewController>()->View();
  const auto card = At("BattleChooseView/SafeArea/Middle/Grid/Card1")->Get<SkillChooseCell>();
  const auto words = At(kFirstCard)->Require<RichText>("DesTxt");
  const auto value = At(kFirstCard)->Require<QbText>("Value");
  const auto tail = At(kFirstCard)->Require<RichText>("DesTail");
  const auto alone = At(kFirstCard)->Require<RichText>("Alone");
  int lone = 0;
  for (const char* language : kCardLanguages) {
    SettingHub::Ins().ChangeLanguage(language);
    for (const auto& row : AllTabs().TbSkillPool.DataList) {
      const auto& skill = AllTabs().TbSkill.Get(row.SkillId);
      card->Init(skill, view);
      RunFor(0.05f);
      SCOPED_TRACE(DisplayText(skill.Desc));
      EXPECT_NE(value->Host().IsActive(), alone->Host().IsActive());
      EXPECT_FALSE(alone->Host().IsActive() && (words->Host().IsActive() || tail->Host().IsActive()));
      if (!alone->Host().IsActive()) continue;
      ++lone;
      EXPECT_TRUE(value->GetText().empty());
      EXPECT_FALSE(alone->Overflows());
      EXPECT_GT(alone->Style().size, words->Style().size);
    }
  }
  EXPECT_GT(lone, 0);
}

// Each banner of the fight, the boss warning among them, says its word on one line within the screen, in
// every language of the table and on a phone, a notched phone and a tablet.
TEST_F(BattleWindowsTest, EveryBannerFitsTheScreenInEveryLanguage) {
  Fight();
  Screens().ShowBossWarning();
  Await<BossApperaViewController>();
  const struct {
    const char* words;
    int text;
  } banners[] = {{"GameBattleView/SafeArea/Pop/StartAction/Words", 53002},
                 {"GameBattleView/SafeArea/Pop/AreaComplete/Words", 53003},
                 {"BossApperaView/SafeArea/Animator/Words", 53004}};
  const struct {
    Vec2 size;
    Insets insets;
  } screens[] = {{{540, 960}, {}}, {{540, 1200}, {.top = 60, .bottom = 30}}, {{768, 1024}, {}}};
  for (const auto& screen : screens) {
    App().screenSize = screen.size;
    App().screenInsets = screen.insets;
    RunFor(0.1f);
    for (const auto& banner : banners) {
      const auto words = At(banner.words);
      const auto text = words->Get<QbText>();
      ASSERT_TRUE(text) << banner.words;
      const Rect box = ScreenRectOf(*words);
      const float unit = box.Size().x / words->Size().x;
      const auto& row = AllTabs().TbLanguage.Get(banner.text);
      for (const std::string& said : {row.En, row.Cn, row.Tw, row.Kr, row.Vn}) {
        SCOPED_TRACE(said + " at " + std::to_string(screen.size.y));
        text->SetText(said);
        const float halfWidth = text->Layout().Size().x / 2 * unit;
        EXPECT_GE(box.Center().x - halfWidth, 0);
        EXPECT_LE(box.Center().x + halfWidth, screen.size.x);
        EXPECT_EQ(text->Layout().LineCount(), 1);
        EXPECT_FALSE(text->Overflows());
      }
    }
  }
}

// The three cards fill most of a phone's width and, with their buttons, grow into a tablet's. On both the
// ribbons keep clear of the screen's edges, the tabs over the cards stay under the hint and the counts under
// the buttons above its foot. (A notched phone is as wide as a phone, and the root fits a screen's shape only
// once, as the game starts.)
TEST_F(BattleWindowsTest, TheSkillChoiceFillsTheScreensWidthAndStaysOnIt) {
  Fight();
  LevelUp();
  const Vec2 screens[] = {{540, 960}, {768, 1024}};
  const auto rectsOf = [this](const char* name) {
    std::vector<Rect> rects;
    for (const auto& image : At("BattleChooseView/SafeArea/Middle")->GetAllInChildren<engine::Image>()) {
      if (image->Host().name == name && image->Host().IsActiveInHierarchy())
        rects.push_back(ScreenRectOf(image->Host()));
    }
    return rects;
  };
  for (const auto& screen : screens) {
    SCOPED_TRACE(std::to_string(screen.x) + "x" + std::to_string(screen.y));
    App().screenSize = screen;
    RunFor(0.5f);
    const Rect first = ScreenRectOf(*At("BattleChooseView/SafeArea/Middle/Grid/Card1"));
    const Rect last = ScreenRectOf(*At("BattleChooseView/SafeArea/Middle/Grid/Card3"));
    EXPECT_GT(last.max.x - first.min.x, 0.8f * screen.x);
    const std::vector<Rect> ribbons = rectsOf("Banner"), tabs = rectsOf("Tab"), counts = rectsOf("CountBg");
    ASSERT_EQ(ribbons.size(), 3u);
    ASSERT_EQ(tabs.size(), 3u);
    ASSERT_EQ(counts.size(), 2u);
    for (const Rect& ribbon : ribbons) {
      EXPECT_GT(ribbon.min.x, 0.02f * screen.x);
      EXPECT_LT(ribbon.max.x, 0.98f * screen.x);
    }
    const float hint = ScreenRectOf(*At("BattleChooseView/SafeArea/Title/Hint")).min.y;
    for (const Rect& tab : tabs) EXPECT_LT(tab.max.y, hint);
    for (const Rect& count : counts) EXPECT_GT(count.min.y, 0);
  }
}

// On a screen taller than a phone's, the title, the cards and the counts under their buttons stand in the
// middle of the safe area, rather than where a phone has them.
TEST_F(BattleWindowsTest, TheSkillChoiceStandsInTheMiddleOfATallScreen) {
  constexpr float kOffMiddle = 0.01f;  // of the safe area's height
  const struct {
    Vec2 size;
    Insets insets;
  } screens[] = {{{540, 1170}, {.top = 47, .bottom = 34}}, {{540, 1200}, {.top = 60, .bottom = 30}}};
  for (const auto& [size, insets] : screens) {
    SCOPED_TRACE(std::to_string(size.x) + "x" + std::to_string(size.y));
    Relaunch();
    App().screenSize = size;
    App().screenInsets = insets;
    Begin();
    Fight();
    LevelUp();
    RunFor(0.5f);
    const Rect safe = At("BattleChooseView/SafeArea")->WorldRect();
    const float top = At("BattleChooseView/SafeArea/Title/Star")->WorldRect().max.y;
    float bottom = top;
    for (const char* group : {"ChangeOne", "All"}) {
      bottom = std::min(
          bottom,
          At("BattleChooseView/SafeArea/Middle/" + std::string(group) + "/CountBg")->WorldRect().min.y);
    }
    EXPECT_NEAR((top + bottom) / 2, safe.Center().y, kOffMiddle * safe.Size().y);
  }
}

// A rare card's glints are drawn over the cards, at its corners and edge, where they cover no word of a card
// or a button and no card's ribbon, whichever place it is dealt to.
TEST_F(BattleWindowsTest, ARareCardsGlintsCoverNoWordsOrRibbons) {
  Saved().SetNotHasSkill({200103, 200203, 200303});
  Fight();
  LevelUp();
  const ObjectHandle middle = At("BattleChooseView/SafeArea/Middle");
  const auto order = middle->Children();
  const auto place = [&](const char* name) {
    return std::ranges::find_if(order, [&](ObjectHandle child) { return child->name == name; }) -
           order.begin();
  };
  EXPECT_GT(place("Glints"), place("Grid"));
  std::vector<std::pair<std::string, Rect>> kept;
  for (const auto& text : middle->GetAllInChildren<engine::Text>()) {
    if (text->Host().IsActiveInHierarchy()) kept.emplace_back(text->GetText(), ScreenRectOf(text->Host()));
  }
  for (const auto& image : middle->GetAllInChildren<engine::Image>()) {
    if (image->Host().name == "Banner" && image->Host().IsActiveInHierarchy()) {
      kept.emplace_back("a ribbon", ScreenRectOf(image->Host()));
    }
  }
  ASSERT_GT(kept.size(), 10u);
  std::vector<ObjectHandle> glints;
  for (const ObjectHandle slot : At("BattleChooseView/SafeArea/Middle/Glints")->Children()) {
    ASSERT_TRUE(slot->IsActive());
    for (const ObjectHandle glint : slot->Children()) glints.push_back(glint);
  }
  ASSERT_EQ(glints.size(), 9u);
  for (const ObjectHandle glint : glints) {
    const Rect drawn = ScreenRectOf(*glint);
    for (const auto& [what, box] : kept) EXPECT_FALSE(drawn.Overlaps(box)) << glint->name << " over " << what;
  }
}

// The figure a card shows large is the one its skill is about, whatever order a language gives its figures.
// (A language may sign it or give it a unit where another does not.)
TEST_F(BattleWindowsTest, ACardShowsTheSameAmountLargeInEveryLanguage) {
  Fight();
  LevelUp();
  const auto view = UIManager::Ins().GetWindow<BattleChooseViewController>()->View();
  const auto card = At("BattleChooseView/SafeArea/Middle/Grid/Card1")->Get<SkillChooseCell>();
  const auto value = At(kFirstCard)->Require("Value");
  const auto figureOf = [](const std::string& amount) {
    std::smatch figure;
    return std::regex_search(amount, figure, std::regex(R"(\d+(\.\d+)?%?)")) ? figure.str() : "";
  };
  std::map<int, std::string> english;
  for (const char* language : kCardLanguages) {
    SettingHub::Ins().ChangeLanguage(language);
    for (const auto& row : AllTabs().TbSkillPool.DataList) {
      const auto& skill = AllTabs().TbSkill.Get(row.SkillId);
      card->Init(skill, view);
      const std::string shown = value->IsActiveInHierarchy() ? value->Get<QbText>()->GetText() : "";
      if (english.emplace(skill.ID, shown).second) continue;
      EXPECT_EQ(figureOf(shown), figureOf(english[skill.ID])) << language << ": " << DisplayText(skill.Desc);
    }
  }
  EXPECT_EQ(english.at(SkillId::kGunSustainedFire), "+5%");
}

// A card reads its description once, in its order, with the amount it is about set large in its place: the
// words before it above, those after it below. A one-letter unit goes with its figure, and a mark that parted
// the amount from the next clause gives way to the line break.
TEST_F(BattleWindowsTest, ACardReadsItsDescriptionOnceWithItsAmountLarge) {
  Fight();
  LevelUp();
  const auto view = UIManager::Ins().GetWindow<BattleChooseViewController>()->View();
  const auto card = At("BattleChooseView/SafeArea/Middle/Grid/Card1")->Get<SkillChooseCell>();
  const auto shown = [this](const char* part) {
    const auto text = At(kFirstCard)->Require<engine::Text>(part);
    return text->Host().IsActive() ? std::regex_replace(text->GetText(), std::regex("<[^>]*>"), "") : "";
  };
  const struct {
    int skill;
    const char* language;
    const char* before;
    const char* amount;
    const char* after;
  } cases[] = {
      {110001, "English", "Attack", "+5%", "per 5 shots in a wave, up to 50%"},
      {110001, "ChineseSimplified", "本波每射击5发攻击", "+5%", "最多50%"},
      {110001, "Korean", "한 웨이브에서 5발마다 공격력", "+5%", "(최대 50%)"},
      {200201, "English", "All pieces work", "6%", "faster"},
      {200501, "English", "", "+10", "coins after every wave"},
      {111104, "English", "Emergency repairs, if learnt", "+100%", ""},
      {111002, "English", "Stuns for", "0.5 s", ""},
      {111002, "Korean", "맞은 몬스터", "0.5초", "마비"},
      {111002, "ChineseSimplified", "麻痹怪物", "0.5秒", ""},
      {110101, "Korean", "도탄", "+1회", ""},
      {200701, "ChineseSimplified", "获得", "30", "金币"},
      {200401, "English", "", "", ""},
  };
  for (const auto& expected : cases) {
    SettingHub::Ins().ChangeLanguage(expected.language);
    card->Init(AllTabs().TbSkill.Get(expected.skill), view);
    SCOPED_TRACE(std::to_string(expected.skill) + " in " + expected.language);
    EXPECT_EQ(shown("DesTxt"), expected.before);
    EXPECT_EQ(shown("Value"), expected.amount);
    EXPECT_EQ(shown("DesTail"), expected.after);
  }

  // Every card, read top to bottom, says its description and no more, whatever it is and in every language.
  const auto letters = [](const std::string& text) {
    return std::regex_replace(text, std::regex("[ ,;:，；：、]"), "");
  };
  for (const char* language : kCardLanguages) {
    SettingHub::Ins().ChangeLanguage(language);
    for (const auto& row : AllTabs().TbSkillPool.DataList) {
      const auto& skill = AllTabs().TbSkill.Get(row.SkillId);
      card->Init(skill, view);
      std::string read;
      for (const char* part : kCardWords) read += shown(part);
      EXPECT_EQ(letters(read), letters(DisplayText(skill.Desc))) << language;
    }
  }
}

// Grades of one skill, which share its name and its words and differ in amount and quality, are named with
// their grade, so that two of them dealt side by side read apart; the several skills of one piece keep its
// bare name.
TEST_F(BattleWindowsTest, GradesOfOneSkillAreNamedApart) {
  Fight();
  LevelUp();
  const auto view = UIManager::Ins().GetWindow<BattleChooseViewController>()->View();
  const auto card = At("BattleChooseView/SafeArea/Middle/Grid/Card1")->Get<SkillChooseCell>();
  const auto nameOf = [&](const cfg::skill::Skill& skill) {
    card->Init(skill, view);
    return At(kFirstCard)->Require<QbText>("Name")->GetText();
  };
  const std::pair<int, const char*> names[] = {{200101, "Firepower I"},   {200102, "Firepower II"},
                                               {200103, "Firepower III"}, {200502, "Wages II"},
                                               {110002, "Rattler"},       {110003, "Rattler"}};
  SettingHub::Ins().ChangeLanguage("English");
  for (const auto& [id, name] : names) EXPECT_EQ(nameOf(AllTabs().TbSkill.Get(id)), name);

  // No two skills that could be dealt together show the same name and the same words but for their figures.
  const auto shape = [](int text) {
    return std::regex_replace(DisplayText(text), std::regex(R"(\d+(\.\d+)?)"), "#");
  };
  for (const char* language : kCardLanguages) {
    SettingHub::Ins().ChangeLanguage(language);
    std::map<std::pair<std::string, std::string>, int> seen;
    for (const auto& row : AllTabs().TbSkillPool.DataList) {
      const auto& skill = AllTabs().TbSkill.Get(row.SkillId);
      const auto [first, isNew] = seen.try_emplace({nameOf(skill), shape(skill.Desc)}, skill.ID);
      EXPECT_TRUE(isNew) << language << ": " << skill.ID << " reads as " << first->second;
    }
  }
}

// A halo means a card of the rarest quality, in whatever place it is dealt, and again after each re-deal; a
// deal without one lights no card, the middle one included.
TEST_F(BattleWindowsTest, OnlyARareCardWearsAHalo) {
  UserHub::Ins().AddAdCoupon(10);
  Saved().SetNotHasSkill({200101, 200102, 200201, 200103});
  Fight();
  LevelUp();
  std::set<int> litCounts;
  for (int deal = 0; deal < 10; ++deal) {
    const auto halos = At("BattleChooseView/SafeArea/Middle/Halos")->Children();
    const auto glints = At("BattleChooseView/SafeArea/Middle/Glints")->Children();
    ASSERT_EQ(halos.size(), 3u);
    ASSERT_EQ(glints.size(), 3u);
    int lit = 0;
    for (size_t slot = 0; slot < 3; ++slot) {
      const auto card = At("BattleChooseView/SafeArea/Middle/Grid/Card" + std::to_string(slot + 1));
      const bool isRare = card->Get<SkillChooseCell>()->Skill().SkillQuality == cfg::item::PURPLE;
      EXPECT_EQ(halos[slot]->IsActive(), isRare) << slot;
      EXPECT_EQ(glints[slot]->IsActive(), isRare) << slot;
      lit += halos[slot]->IsActive() ? 1 : 0;
    }
    litCounts.insert(lit);
    Tap(kDealAgain);
    RunFor(0.5f);
  }
  EXPECT_EQ(litCounts, (std::set{0, 1}));
}

TEST_F(BattleWindowsTest, TheReviveCountdownEndsInDefeat) {
  OfferRevive();
  EXPECT_EQ(TextAt(kCountdown), "30");
  RunFor(29);
  EXPECT_EQ(TextAt(kCountdown), "1");
  Await<GameSettlementViewController>();
  EXPECT_TRUE(At("GameSettlementView/SafeArea/Lose")->IsActive());
}

TEST_F(BattleWindowsTest, AVideoHoldsTheReviveCountdown) {
  UserHub::Ins().SubAdCoupon(UserHub::Ins().GetAdCoupon());
  OfferRevive();
  RunFor(28);
  Tap("GameReviveView/SafeArea/BtnSkip");
  RunUntil([] { return !Advertisement::Instance().IsBusy(); });
  RunFor(3);
  EXPECT_FALSE(IsShown<GameSettlementViewController>());
  EXPECT_EQ(Car().GetHP(), Car().GetMaxHP());
}

TEST_F(BattleWindowsTest, ASettlementWithoutRewardsStillLeadsHome) {
  HubTest::Edit(Run().GetChapter()).FaidReward1.clear();
  Fight();
  Wreck();
  Await<GameSettlementViewController>();
  Tap(kGet);
  EXPECT_FALSE(Run().IsGameing());
  RunUntil([] { return !IsShown<LoadingViewController>(); });
  EXPECT_EQ(Time::Scale(), 1) << "home runs on, once it is uncovered";
}

TEST_F(BattleWindowsTest, ARunReportsEachKillOnceAndPaysOnce) {
  struct KillCounter : Object {
    void Hear(const TaskEventDefine::CompleteTask& report) {
      if (report.TaskEventType == TaskEventType::KillEnemy) kills += report.TaskNum;
    }
    int kills = 0;
  };
  const auto counter = MakeOwned<KillCounter>();
  EventGroup events;
  events.Listen<TaskEventDefine::CompleteTask>(counter.get(), &KillCounter::Hear);
  auto& rewards = HubTest::Edit(Run().GetChapter()).FaidReward2;
  rewards.resize(1);
  rewards[0].Id = ItemID::Coin;
  rewards[0].Num = 70;
  const int coins = UserHub::Ins().GetCoinNum();

  Fight();
  Run().SetIncreaseKillCount();
  WinNode();
  Fight();
  Run().SetIncreaseKillCount();
  Run().SetReviveState(false);
  Wreck();
  Await<GameSettlementViewController>();
  EXPECT_EQ(counter->kills, 2);
  EXPECT_EQ(Saved().Node(), 1);

  UserHub::Ins().AddAdCoupon(1);
  Tap("GameSettlementView/SafeArea/List/Btn/BtnGetDouble");
  RunFor(1);
  At("BoxGachaView")->GetInChildren<QbButton>()->Invoke();
  Step();
  if (Run().IsGameing()) Tap(kGet);
  RunUntil([] { return !Run().IsGameing(); });
  EXPECT_EQ(UserHub::Ins().GetCoinNum(), coins + 140);
}

TEST_F(BattleWindowsTest, GoingHomeWhileTheCarDrivesInLeavesNothingRunning) {
  Run().AddLevelNode();
  StartNode();
  RunFor(0.3f);
  Tap(kPause);
  Await<StopViewController>();
  Tap("StopView/SafeArea/BG/Bottom/GoHomeBtn");
  RunFor(3);
  EXPECT_FALSE(World().GetPlayerEntity());
  EXPECT_FALSE(World().GetGameStart());
  EXPECT_FALSE(LevelProgressHub::Ins().Check());
}

TEST_F(BattleWindowsTest, AWreckedCarCannotBePaused) {
  Fight();
  Wreck();
  Tap(kPause);
  EXPECT_FALSE(IsShown<StopViewController>());
}

}  // namespace
}  // namespace test
