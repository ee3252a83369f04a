#include <set>

#include "battle/world/battle_world.h"
#include "battle/world/game_world_manager.h"
#include "config/setting_tables.h"
#include "config/task_tables.h"
#include "config/weapon_tables.h"
#include "data/hub_test.h"
#include "data/hubs/equip_hub.h"
#include "data/hubs/level_hub.h"
#include "data/hubs/task_hub.h"
#include "data/hubs/user_hub.h"
#include "engine/core/application.h"
#include "engine/input/pointer.h"
#include "engine/ui/canvas.h"
#include "play/player/gestures.h"
#include "play/player/guide_follower.h"
#include "play/player/rack.h"
#include "shell/game_test.h"
#include "shell/res_manager.h"
#include "shell/settings.h"
#include "ui/battle/guide/game_guide_hub.h"
#include "ui/battle/guide/game_guide_view.h"
#include "ui/battle/guide/guide_mask.h"
#include "ui/battle/guide/guide_tour.h"
#include "ui/battle/prepare/piece_arrangement.h"
#include "ui/framework/popups/prompt_view.h"
#include "ui/framework/qb_button.h"
#include "ui/framework/ui_manager.h"
#include "ui/home/equip/equip_cell.h"
#include "ui/home/levels/level_view.h"

namespace test {
namespace {

using namespace tarnwick;
using enum GameGuideType;

constexpr const char* kStart = "LevelView/SafeArea/DownInfo/StartBtn";

class GuideTest : public GameTest {
 public:
  GuideTest() { BootWithGuides(); }

  void BootWithGuides() {
    Settings::Get().guide = true;
    BootGame();
  }
  void QuitAndReturn() {
    Relaunch();
    BootWithGuides();
  }
  // Comes home with the chapters before it passed.
  void ComeHomeAt(int chapter) {
    for (int level = 1; level < chapter; ++level) LevelHub::Ins().SetPassNode(level, 3);
    GoHome();
    RunFor(1);
  }
  void TapTheDark() {
    RunFor(1);
    play::TapAt(tour.player, {20, App().screenSize.y / 2});
  }

  static GameGuideHub& Hub() { return GameGuideHub::Ins(); }
  static std::string Shown() { return GuideTour::ShownStep(); }

  GuideTour tour;
};

TEST_F(GuideTest, AGuideRunsDuringOneChapterOnly) {
  const auto running = [] {
    std::set<int> guides;
    for (int id = 101; id <= 106; ++id) {
      if (Hub().IsFirstGameGuide(GameGuideType{id})) guides.insert(id);
    }
    return guides;
  };
  const std::set<int> byChapter[] = {{101, 104}, {103, 105}, {102}, {106}, {}};
  for (int chapter = 1; const auto& expected : byChapter) {
    EXPECT_EQ(running(), expected) << "chapter " << chapter;
    LevelHub::Ins().SetPassNode(chapter++, 3);
  }
}

TEST_F(GuideTest, TheMaskIsDrawnAndHitEverywhereButInItsHole) {
  tour.PlayUntilStep("1-1");
  const auto window = Hub().GetOrShowGuideWinCtrl();
  window->ShowInfo(1, 3);
  GuideMask& mask = *At("GameGuideView/Mask")->Get<GuideMask>();
  const Vec2 half = mask.Host().Size() / 2.f;
  const struct {
    Vec2 middle, size;
    size_t vertices;
  } holes[] = {{{50, 80}, {200, 200}, 16},
               {{-half.x, 0}, {200, 200}, 12},
               {{0, 0}, half * 3.f, 0},
               {half * 2.f, {200, 200}, 4}};
  Time::SetScale(0);
  for (const auto& hole : holes) {
    window->SetCheckPosAndSize(hole.middle, hole.size);
    EXPECT_EQ(ThePointer().HitAt(App().screenSize / 2.f), At("GameGuideView/AnimMask"));
    RunFor(0.5f);
    EXPECT_EQ(At("GameGuideView/Mask/Check")->Size(), hole.size);
    EXPECT_EQ(mask.CurrentMesh().vertices.size(), hole.vertices);
    EXPECT_FALSE(mask.Contains(hole.middle));
    EXPECT_EQ(mask.Contains(half * 0.9f), hole.vertices > 0);
  }
}

// These steps come as their popup starts to grow, and must aim at where its button will be when it has.
TEST_F(GuideTest, AStepShownAsItsPopupOpensHasItsHoleWhereTheButtonComesToRest) {
  const struct {
    int chapter;
    const char* step;
    const char* button;
  } steps[] = {{3, "2-3", "EquipInfoView/SafeArea/BG/Down/RightBtn"},
               {4, "106-2", "MainTaskView/SafeArea/BG/GoBtn"}};
  for (const auto& step : steps) {
    SCOPED_TRACE(step.step);
    ComeHomeAt(step.chapter);
    tour.PlayUntilStep(step.step);
    RunFor(1);
    const Vec2 hole = ScreenRectOf(*At("GameGuideView/Mask/Check")).Center();
    EXPECT_LT(glm::distance(hole, ScreenRectOf(*At(step.button)).Center()), 4);
  }
}

// The cards lie closer together than a hole's margin, and a touch through the hole on the card beside the
// guided one would open another piece, whose upgrade the next step would then point at in vain.
TEST_F(GuideTest, EveryTouchInTheHoleOverACardReachesThatCard) {
  const struct {
    int chapter;
    const char* step;
  } steps[] = {{2, "3-2"}, {3, "2-2"}};
  // What the first chapter's reward pays for the upgrade that the first of these guides leads to.
  const auto& gun = AllTabs().TbWeapon.Get(10001);
  UserHub::Ins().AddItemNum(gun.NeedWeapon.at(0), gun.NeedWeapon.at(1));
  UserHub::Ins().AddCoinNum(gun.NeedGold);
  const auto cardAt = [](Vec2 point) {
    const ObjectHandle target = ThePointer().PressTargetAt(point);
    return target ? target->GetInParents<EquipCell>() : nullptr;
  };
  for (const auto& step : steps) {
    SCOPED_TRACE(step.step);
    ComeHomeAt(step.chapter);
    tour.PlayUntilStep(step.step);
    RunFor(1);
    const Rect hole = ScreenRectOf(*At("GameGuideView/Mask/Check"));
    const auto guided = cardAt(hole.Center());
    ASSERT_TRUE(guided);
    // Just inside the middle of each side, where the hole comes nearest to the cards around.
    const Vec2 reach = hole.Size() / 2.f - 1.f;
    const Vec2 sides[] = {{-1, 0}, {1, 0}, {0, -1}, {0, 1}};
    for (const Vec2& side : sides) {
      const Vec2 point = hole.Center() + side * reach;
      const auto card = cardAt(point);
      EXPECT_TRUE(!card || card == guided) << point.x << ", " << point.y;
    }
  }
}

TEST_F(GuideTest, PauseIsRefusedAndTheDarkDoesNothingInTheFirstGuide) {
  tour.PlayUntilStep("1-1");
  const size_t windows = UIManager::Ins().ShownWindows().size();
  Tap(At("GameTopView")->GetInChildren<QbButton>()->Host());
  EXPECT_EQ(UIManager::Ins().ShownWindows().size(), windows);
  tour.PlayUntilStep("1-3");
  TapTheDark();
  EXPECT_EQ(Shown(), "1-3");
}

TEST_F(GuideTest, AGuideWindowThatCannotBeBuiltIsALoggedErrorAndBlocksNothing) {
  AddAsset("Prefab/UI/GameGuideView", "not a layout");
  ResManager::Ins().ReleaseRes("Prefab/UI/GameGuideView");
  TakeErrors();
  Hub().TryShowGuide(1, 2, false, [](GameGuideViewController&) { ADD_FAILURE(); });
  EXPECT_FALSE(Hub().IsShowGuide());
  EXPECT_FALSE(Hub().IsCompleteGuide(1, 2));
  EXPECT_THAT(TakeErrors(), testing::Contains(testing::HasSubstr("GameGuideView")));
}

// Until its view is built, what a step asks of the window changes nothing but the step and the hole's last
// place.
TEST_F(GuideTest, TheGuideWindowWithoutItsViewTakesEveryStepQuietly) {
  const auto window = MakeOwned<GameGuideViewController>();
  ASSERT_FALSE(window->View());
  const Vec2 hole{40, 60};
  EXPECT_NO_THROW({
    window->ShowInfo(1, 2);
    window->HideAllInfo();
    window->SetCheckSize(hole);
    window->SetCheckPosAndSize({10, 20}, hole);
    window->SetCheckPosAndSize(ObjectHandle(), 1.2f);
    window->SetMessageBoxPos({0, 0}, true);
    window->SetHandPos({0, 0});
    window->SetHandAnim({0, 0}, {50, 50});
  });
  EXPECT_EQ(window->SIndex, 2);
  EXPECT_EQ(window->CheckSize, hole);
  EXPECT_THAT(TakeErrors(), testing::IsEmpty());
}

// An unlock rule is read in turn, its kind and then its chapter: a guide open from the start needs no
// chapter, and one whose rule lacks what is read stays shut and never counts as past its chapter, with a
// logged error.
TEST_F(GuideTest, AGuideWhoseUnlockRuleIsShortStaysShut) {
  constexpr GameGuideType kGuide{102};
  const struct {
    std::vector<int> unlock;
    bool unlocked;
  } cases[] = {{{1}, true}, {{2}, false}, {{}, false}};
  for (const auto& [unlock, unlocked] : cases) {
    SCOPED_TRACE(testing::PrintToString(unlock));
    HubTest::Edit(AllTabs().TbFunction[static_cast<int>(kGuide)]).Unlock = unlock;
    Hub().InitGameGuideData();
    EXPECT_EQ(Hub().IsUnlockGameGuide(kGuide), unlocked);
    EXPECT_FALSE(Hub().IsBeyondLevel(kGuide));
    EXPECT_EQ(TakeErrors().size(), unlocked ? 0u : 2u);
  }
}

TEST_F(GuideTest, TheGuidedCoinRefreshIsFreeAndThenLocked) {
  tour.PlayUntilStep("1-3");
  const int coins = GameWorldManager::Ins().GetCoin();
  play::FollowGuideStep(tour.player);
  EXPECT_EQ(Shown(), "1-4");
  EXPECT_EQ(GameWorldManager::Ins().GetCoin(), coins);
  EXPECT_EQ(TextAt("GameMainView/SafeArea/Bottom/BtnCoinRefresh/Count"), "x15");
  EXPECT_TRUE(At("GameMainView/SafeArea/Bottom/BtnCoinRefresh")->Get<QbButton>()->IsLocked());
}

TEST_F(GuideTest, ALockedFirstGuideLeavesTheFirstChapterPlayable) {
  HubTest::Edit(AllTabs().TbFunction[101]).Unlock = {2, 5};
  Hub().InitGameGuideData();
  GoHome();
  EnterBattle(1);
  RunFor(3);
  EXPECT_EQ(Shown(), "");
  EXPECT_FALSE(At("GameMainView/SafeArea/Bottom/BtnStart")->Get<QbButton>()->IsLocked());
}

TEST_F(GuideTest, TheEquipmentGuideCanBeSkippedAndReplaysThreeTimesForAnEmptySlot) {
  ComeHomeAt(3);
  for (int showing = 0; showing < 4; ++showing) {
    ASSERT_EQ(Shown(), "2-1") << showing;
    TapTheDark();
    EXPECT_EQ(Shown(), "");
    EXPECT_TRUE(Hub().GuideIsEnd(NewEquip));
    Tap(kStart);
  }
  EXPECT_EQ(Shown(), "");
  EXPECT_TRUE(UIManager::Ins().GetWindow<PromptViewController>());
}

struct Obstacle {
  const char* name;
  void (*raise)();
};

class GuideWithoutAStartTest : public GuideTest, public testing::WithParamInterface<Obstacle> {};

TEST_P(GuideWithoutAStartTest, TheLastGuidePaysAndClosesInsteadOfBlockingTheScreen) {
  ComeHomeAt(4);
  tour.PlayUntilStep("106-2");
  auto& reward = HubTest::Edit(AllTabs().TbFunction[106]).Reward.at(0);
  reward.Id = ItemID::Coin;
  const int coins = UserHub::Ins().GetCoinNum();
  GetParam().raise();
  play::FollowGuideStep(tour.player);
  EXPECT_EQ(Shown(), "");
  EXPECT_FALSE(Hub().IsShowGuide());
  EXPECT_TRUE(Hub().IsSaveGuide(MainTask, 3));
  EXPECT_EQ(UserHub::Ins().GetCoinNum(), coins + reward.Num);
}

auto& CurrentTask() { return HubTest::Edit(*TaskHub::Ins().GetCurrMainTaskTb()); }

const Obstacle kObstacles[] = {
    {"NoPower", [] { UserHub::Ins().SetPowerNum(0); }},
    {"LockedChapter", [] { CurrentTask().Param1 = {5}; }},
    {"OtherTab", [] { CurrentTask().Goui = static_cast<int>(FuncType::Equip); }},
    {"EmptySlot", [] { EquipHub::Ins().EquipPackData().SetEquipPackCapacity(8); }}};

INSTANTIATE_TEST_SUITE_P(Obstacles, GuideWithoutAStartTest, testing::ValuesIn(kObstacles),
                         [](const auto& info) { return info.param.name; });

using SlowGuideTest = GuideTest;

TEST_F(SlowGuideTest, TheGuidesPiecesWinTheFirstChapterWhichPaysForTheFirstUpgrade) {
  tour.fightsFirstChapter = true;
  tour.PlayUntilStep("3-3");
  play::FollowGuide(tour.player);
  EXPECT_TRUE(EquipHub::Ins().GetCurrEquipDic().contains(10002));
}

TEST_F(SlowGuideTest, LosingTheFirstBattleLeadsHomeAndOnToTheOtherGuides) {
  tour.PlayUntilStep("1-7");
  play::FollowGuide(tour.player);
  RunUntil([] { return CurrentBattle().GetIsBattleStart(); });
  tour.fightsFirstChapter = true;
  GameWorldManager::Ins().GetBattleWorld()->PlayerDead();
  tour.PlayUntil([] { return static_cast<bool>(UIManager::Ins().GetWindow<LevelViewController>()); });
  ASSERT_EQ(LevelHub::Ins().GetCurrLevel(), 1);
  tour.fightsFirstChapter = false;
  tour.PlayUntil([] { return !Shown().empty(); });
  EXPECT_EQ(Shown(), "4-2");
  tour.PlayUntil(GuideTour::IsOver);
}

// Doing only as the hand shows places each of the first pieces in turn: the hand moves on to the next offer
// after each drop, and ends where that piece fits rather than on the one before it.
TEST_F(GuideTest, TheFirstHandLeadsFromEachOfferToWhereItFits) {
  tour.PlayUntilStep("1-1");
  for (size_t placed = 1; placed <= 3; ++placed) {
    play::FollowGuideStep(tour.player);
    EXPECT_EQ(play::Arrangement().Placed().size(), placed);
  }
  EXPECT_EQ(Shown(), "1-3");
}

play::Piece PieceOfRow(int bagPoolId) {
  for (const auto piece : play::Arrangement().OfferedThenPlaced()) {
    if (piece->BagPool->ID == bagPoolId) return piece;
  }
  throw std::runtime_error(Format("no piece of row {0}", bagPoolId));
}

// The player has taken the bars off the rack again and laid the two single squares in the middle of its top
// and bottom rows. No row then has two free cells side by side, so both squares must move before a bar fits.
TEST_F(GuideTest, TheHandMovesPlacedPiecesAsideUntilTheRestFit) {
  tour.PlayUntilStep("1-1");
  RunFor(1);
  const auto offers = play::Arrangement().Offers();
  const GridCoordinate firstPlaces[] = {{1, 1}, {2, 1}, {0, 1}};
  for (int i = 0; i < 3; ++i) play::DragPieceTo(tour.player, offers.at(i), firstPlaces[i]);
  tour.PlayUntilStep("1-5");
  play::DragPieceTo(tour.player, PieceOfRow(402), {2, 2});
  play::DragPieceTo(tour.player, PieceOfRow(413), {0, 2});
  play::DragPieceOnto(tour.player, PieceOfRow(401), PieceOfRow(405));
  ASSERT_EQ(play::Arrangement().Placed().size(), 2u);
  ASSERT_EQ(Shown(), "1-5");
  tour.PlayUntilStep("1-6");
  EXPECT_EQ(play::Arrangement().Placed().size(), 5u);
}

// An offer whose equal lies on the car needs no room of its own, so the hand drops it onto that piece.
TEST_F(GuideTest, AnOfferWithItsEqualOnTheCarIsMergedIntoIt) {
  const int gun = AllTabs().TbBagPool[401].Value;
  HubTest::Edit(AllTabs().TbBagPool[404]).Value = gun;
  GoHome();
  Hub().ResetGuideData();
  EnterBattle(1);
  tour.PlayUntilStep("1-1");
  RunFor(1);
  play::DragPieceTo(tour.player, PieceOfRow(401), {0, 1});
  play::FollowGuideStep(tour.player);
  ASSERT_EQ(play::Arrangement().Placed().size(), 1u);
  EXPECT_EQ(play::Arrangement().Placed().front()->WeaponMerge().ID,
            AllTabs().TbWeaponMerge.Get(gun).NextLevel);
  EXPECT_EQ(play::Arrangement().Offers().size(), 1u);
}

// Guide pieces that fit no rack are a fault of the tables, which is logged, and the hand must still lead
// somewhere.
TEST_F(GuideTest, GuidePiecesThatFitNoRackAreLoggedAndTheHandStillPlacesEachOffer) {
  constexpr int kSquarePiece = 110701;
  HubTest::Edit(AllTabs().TbBagPool[413]).Value = kSquarePiece;
  tour.PlayUntilStep("1-1");
  play::FollowGuideStep(tour.player);
  play::FollowGuideStep(tour.player);
  EXPECT_EQ(play::Arrangement().Placed().size(), 2u);
  EXPECT_THAT(TakeErrors(), testing::Contains(testing::HasSubstr("the guide's pieces do not fit the rack")));
}

struct GuidePieces {
  const char* name;
  void (*change)();
};

// A tall piece among the later ones finds no two free cells one above the other when the bars have left a
// free cell at the left and the right in turn, so the hand must move a bar aside first.
constexpr int kTallPiece = 111001;
const GuidePieces kGuidePieces[] = {
    {"AsShipped", [] {}},
    {"WithATallPieceToCome", [] { HubTest::Edit(AllTabs().TbBagPool[402]).Value = kTallPiece; }}};

class SlowFirstLayoutTest : public GuideTest, public testing::WithParamInterface<GuidePieces> {};

// The three first pieces are bars, so each lies in one of the rack's rows, at its left or right.
TEST_P(SlowFirstLayoutTest, TheFirstGuideCanBeFinishedHoweverTheFirstPiecesAreLaid) {
  GetParam().change();
  std::array rows{0, 1, 2};
  do {
    for (int sides = 0; sides < 8; ++sides) {
      SCOPED_TRACE(testing::Message() << "rows " << rows[0] << rows[1] << rows[2] << " sides " << sides);
      tour.PlayUntilStep("1-1");
      RunFor(1);
      const auto offers = play::Arrangement().Offers();
      for (int i = 0; i < 3; ++i)
        play::DragPieceTo(tour.player, offers.at(i), {rows[i], 1 + (sides >> i & 1)});
      ASSERT_EQ(Shown(), "1-3");
      tour.PlayUntilStep("1-6");
      EXPECT_EQ(play::Arrangement().Placed().size(), 5u);
      GoHome();
      Hub().ResetGuideData();
      EnterBattle(1);
    }
  } while (std::ranges::next_permutation(rows).found);
}

INSTANTIATE_TEST_SUITE_P(Slow, SlowFirstLayoutTest, testing::ValuesIn(kGuidePieces),
                         [](const auto& info) { return info.param.name; });

// Each run quits once in every guide, at the step of its parameter, or at the last if the guide is shorter.
class SlowGuideQuitTest : public GuideTest, public testing::WithParamInterface<size_t> {};

TEST_P(SlowGuideQuitTest, QuittingAtAStepNeverTrapsThePlayerOrPaysTwice) {
  const std::vector<std::string> guides[] = {{"1-1", "1-3", "1-4", "1-5", "1-6", "1-7"},
                                             {"4-2", "4-3", "4-4"},
                                             {"3-1", "3-2", "3-3"},
                                             {"5-1", "5-2"},
                                             {"2-1", "2-2", "2-3"},
                                             {"106-1", "106-2", "106-3"}};
  for (const auto& steps : guides) {
    const std::string& step = steps[std::min(GetParam(), steps.size() - 1)];
    SCOPED_TRACE(step);
    tour.PlayUntilStep(step);
    const int coupons = UserHub::Ins().GetAdCoupon();
    QuitAndReturn();
    if (&steps == &guides[1] || &steps == &guides[3]) {
      tour.PlayUntil(
          [] { return GameWorldManager::Ins().GetBattleWorld() && CurrentBattle().GetIsBattleStart(); });
      EXPECT_EQ(UserHub::Ins().GetAdCoupon(), coupons);
    }
  }
  tour.PlayUntil(GuideTour::IsOver);
  EXPECT_FALSE(Hub().IsShowGuide());
}

INSTANTIATE_TEST_SUITE_P(Slow, SlowGuideQuitTest, testing::Range<size_t>(0, 6));

}  // namespace
}  // namespace test
