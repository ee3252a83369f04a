/*
 * Exercises the screen between fights: its refresh and video buttons, the storage, the start
 * button, the skill panel and the details window. A test usually writes coins, skills or pieces
 * into the saved run first and then resumes it, because the screen is built from what was saved;
 * later checks compare the live run, the saved data and the texts on the screen. Coupons stand in
 * for videos where one is not watched outright, and a fight is ended by declaring victory. The
 * tests of the details also work the expected numbers out from the tables, apart from the code
 * that displays them.
 */
#include "ui/battle/prepare/game_main_view.h"

#include <fmt/format.h>

#include "battle/entity/skill_ids.h"
#include "data/hubs/garage_hub.h"
#include "data/hubs/setting_hub.h"
#include "data/hubs/user_hub.h"
#include "engine/audio/audio_system.h"
#include "engine/core/application.h"
#include "engine/input/pointer.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "framework/language.h"
#include "play/player/player.h"
#include "shell/table_manager.h"
#include "ui/battle/chosen_skills.h"
#include "ui/battle/popups/battle_choose_view.h"
#include "ui/battle/prepare/backpack_grid.h"
#include "ui/battle/prepare/game_equip_info_view.h"
#include "ui/battle/prepare/preparation_test.h"
#include "ui/battle/prepare/temporary_storage.h"
#include "ui/framework/qb_button.h"
#include "ui/framework/ui_manager.h"

namespace test {
namespace {

using namespace tarnwick;
using testing::ElementsAre;
using testing::IsEmpty;

// Frames to step after a press that opens a popup, before its texts are read or its buttons
// tapped.
constexpr int kPopupFrames = 25;
constexpr const char* kPrice = "GameMainView/SafeArea/Bottom/BtnCoinRefresh/Count";

using Preparation = PreparationTest;

TEST_F(Preparation, TheCoinRefreshIsFreeOnceThenPaidThenOffersAVideo) {
  // With 29 coins the first refresh is free and the second costs 15, leaving 14. That is one short
  // of a third, which therefore opens the popup instead of refreshing.
  Saved().SetCoin(29);
  ResumeWith({kGun});
  EXPECT_EQ(TextAt(kPrice), "Free");
  Press("BtnCoinRefresh");
  EXPECT_EQ(Run().GetCoin(), 29);
  EXPECT_EQ(TextAt(kPrice), "x15");
  EXPECT_EQ(Pieces().Offers().size(), 3u);
  Press("BtnCoinRefresh");
  EXPECT_EQ(Run().GetCoin(), 14);

  const auto offers = Pieces().Offers();
  Press("BtnCoinRefresh");
  Step(kPopupFrames);
  const std::string promised = TextAt("GetCoinView/SafeArea/BG/Prize/Amount");
  // Two coupons are given so that the second tap could pay as well. Only one payment of 30 may
  // arrive, taking 14 coins to 44.
  UserHub::Ins().AddAdCoupon(2);
  const ObjectHandle watch = At("GetCoinView/SafeArea/BG/TwoBottom/RightBtn");
  Tap(*watch);
  Tap(*watch);
  EXPECT_EQ(Run().GetCoin(), 44);
  EXPECT_EQ(promised, Format("+{0}", 44 - 14)) << "the popup must promise what the video pays";
  // Paying for coins must not refresh by itself: the offers are the same objects as before, and
  // the count stays at the two refreshes that took place.
  EXPECT_EQ(Pieces().Offers(), offers);
  EXPECT_EQ(Saved().CoinCount(), 2);
}

// A coupon gained on the screen, as from the guide, pays for the next video, and the buttons say so at once.
TEST_F(Preparation, TheVideoButtonsShowTheCouponThatWillPayForThem) {
  ResumeWith({kGun});
  const auto badge = [this](const char* button) {
    return At(std::string("GameMainView/SafeArea/Bottom/") + button + "/Image")->Get<Image>()->GetSprite();
  };
  ASSERT_NE(badge("BtnAdRefresh"), UserHub::Ins().GetCouponSpite(false));
  // No frame is stepped between gaining the coupon and reading the badges, so the buttons have to
  // change within the call itself.
  UserHub::Ins().AddAdCoupon(1);
  const SpritePtr coupon = UserHub::Ins().GetCouponSpite(true);
  EXPECT_EQ(badge("BtnAdRefresh"), coupon);
  EXPECT_EQ(badge("BtnAdGrid"), coupon);
}

// A piece that a video would unlock keeps its level in sight over the bubble that locks it.
TEST_F(Preparation, AVideoPieceShowsItsLevelOverItsBubble) {
  constexpr int kSoldierForAVideo = 602;  // one square, which the bubble fills
  ResumeWith({kSoldierForAVideo});
  ASSERT_TRUE(Offer(0).IsHasAd());
  play::Player player;
  ASSERT_TRUE(player.Run("wait 1").ok);
  // The audit's own report is the failure message, so a failing run tells what it found.
  const auto audit = player.Run("audit");
  EXPECT_TRUE(audit.ok) << audit.json;
}

TEST_F(Preparation, TheVideoButtonsRunOutAndComeBackAtTheNextNode) {
  ResumeWith({kGun});
  EXPECT_EQ(TextAt("GameMainView/SafeArea/Bottom/BtnAdRefresh/Count"), "x1") << "one video";
  Press("BtnAdRefresh");
  WatchVideo();
  EXPECT_EQ(Offer(0).BagPool->Pooltype, 3);
  EXPECT_TRUE(IsLocked("BtnAdRefresh"));
  // Each coupon pays for one press, and each press adds one offer to the three there: 3 + 2 = 5.
  // The button is then used up and disappears.
  UserHub::Ins().AddAdCoupon(2);
  Press("BtnAdGrid");
  Press("BtnAdGrid");
  EXPECT_EQ(Pieces().Offers().size(), 5u);
  EXPECT_FALSE(At("GameMainView/SafeArea/Bottom/BtnAdGrid")->IsActive());

  // Goes through a whole node: the fight is started, declared won, and the car parks again. The
  // victory waits until the game has started, and the counts are read only after the parking, when
  // the new node's offers are out.
  Press("BtnStart");
  RunUntil([] { return CurrentBattle().GetGameStart(); });
  CurrentBattle().SetPassLevelVictory();
  AwaitParking();
  EXPECT_EQ(Pieces().Offers().size(), 3u);
  EXPECT_FALSE(IsLocked("BtnAdRefresh") || IsLocked("BtnAdGrid"));
  EXPECT_EQ(Saved().AdGridRefreshCount(), 2);
  // The refresh is pressed for its sound: the last one playing must still have a volume.
  Press("BtnCoinRefresh");
  EXPECT_GT(Audio().Playing().back().settings.volume, 0)
      << "the fight's end must not leave the screen silent";
}

TEST_F(Preparation, ALockedStorageTakesNothingAndALateBackdropTapDoesNotLockItAgain) {
  Saved().SetIsTemporaryStorageAd(true);
  ResumeWith({kSoldier});
  Drop(Offer(0), PointOf(kStorage));
  EXPECT_EQ(Pieces().Offers().size(), 1u);

  UserHub::Ins().AddAdCoupon(1);
  Tap(kStorage);
  Step(kPopupFrames);
  // The handle is taken while the popup is up, since the tap on FreeBtn comes next. Invoking the
  // backdrop's button directly afterwards plays the part of a touch that arrives late, and the
  // storage must stay unlocked.
  const ObjectHandle backdrop = At("TemporaryStorageView/BG");
  Tap("TemporaryStorageView/SafeArea/Panel/FreeBtn");
  backdrop->Get<QbButton>()->Invoke();
  EXPECT_FALSE(Pieces().Stage().storage->IsHasAd());
  EXPECT_FALSE(Saved().IsTemporaryStorageAd());
}

TEST_F(Preparation, NothingMovesOnceStartIsPressedAndTheStoredPieceStaysSaved) {
  ResumeWith({kGun, kSoldier});
  // The soldier is moved first so that the gun is still Offer(0) on the next line.
  Drop(Offer(1), PointOf(kStorage));
  Drop(Offer(0), Cell(0, 1.5f));
  const auto onCar = Saved().GetUseEquipDatas();
  Press("BtnStart");
  // From the press of the start until the battle begins, a tap must open no details and a drag
  // must move nothing; the saved list is compared with the copy taken before the press.
  Tap(Placed(0).Host());
  EXPECT_FALSE(UIManager::Ins().GetWindow<GameEquipInfoController>());
  Drop(Placed(0), Cell(2, 1.5f));
  RunUntil([] { return CurrentBattle().GetIsBattleStart(); });
  EXPECT_EQ(Saved().GetUseEquipDatas(), onCar);
  EXPECT_THAT(RowsOf(Saved().GetTemporaryStorageEquipDatas().value()), ElementsAre(kSoldier));
}

TEST_F(Preparation, AQuitRunResumesExactly) {
  Saved().SetNode(3);
  Saved().SetCoin(40);
  Saved().SetExpLevel(4);
  Saved().SetSkills({SkillId::kExtraOffer, 999});
  ResumeWith({kTwoCellsHigh, kGun, kGun, kSoldier});
  // Unlocks cell 4 in rows 0 and 1. Both guns then go to the same place across {1, 3} and {1, 4},
  // which needs the new cell, and the second merges into the first. The soldier is Offer(0) by
  // then and goes into the storage.
  Drop(Offer(0), Cell(0.5f, 4));
  Drop(Offer(0), Cell(1, 3.5f));
  Drop(Offer(0), Cell(1, 3.5f));
  Drop(Offer(0), PointOf(kStorage));
  UserHub::Ins().AddAdCoupon(1);
  // The first refresh is free and the second costs 15, so 40 coins become 25. The extra offer
  // skill makes four offers a refresh, and the coupon adds a fifth.
  for (const char* button : {"BtnCoinRefresh", "BtnCoinRefresh", "BtnAdGrid"}) Press(button);
  ASSERT_EQ(Pieces().Offers().size(), 5u);
  const auto offers = Saved().GetSelectEquipDatas();
  const auto onCar = Saved().GetUseEquipDatas();
  const GridCells cells = Pieces().Stage().grid->gridBgArray.Mask();
  const float health = Run().GetCarInitHp();

  Relaunch();
  BootGame();
  Resume();
  // Saving again writes out the restored pieces. Without this the comparisons below would only
  // read back what was saved before the quit, and a piece restored wrongly could go unnoticed.
  Pieces().SaveEquipData();
  Pieces().SaveTemporaryStorage();
  EXPECT_EQ(Saved().GetSelectEquipDatas(), offers);
  EXPECT_EQ(Saved().GetUseEquipDatas(), onCar);
  EXPECT_THAT(RowsOf(Saved().GetTemporaryStorageEquipDatas().value()), ElementsAre(kSoldier));
  EXPECT_EQ(Pieces().Stage().grid->gridBgArray.Mask(), cells);
  EXPECT_LT(Distance(PointOf(Placed(0).Host()), Cell(1, 3.5f)), 0.1f);
  EXPECT_EQ(Run().GetCarInitHp(), health);
  EXPECT_EQ(Run().GetLevelNode(), 3);
  EXPECT_EQ(Run().GetCoin(), 25);
  EXPECT_EQ(CurrentBattle().InitEquipCount, 4);
  // The free refresh was used before the quit, so the price must not return to "Free"; likewise
  // one of the two grid videos is already spent.
  EXPECT_EQ(TextAt(kPrice), "x15");
  EXPECT_EQ(TextAt("GameMainView/SafeArea/Bottom/BtnAdGrid/Count"), "x1");

  Tap("GameMainView/SafeArea/LeftCenter/BtnTeXing");
  Step();
  EXPECT_EQ(TextAt("GameMainView/SafeArea/Down/Progress/Level/Text"), "4");
  Tap(*At("AttrContent")->Child(0));
  EXPECT_NE(TextAt("GameEquipInfoView/SafeArea/BG_2/Info"), "");
}

// A run quit while its choice was up has fewer skills than levels, and its first fight offers one choice.
TEST_F(Preparation, AResumedRunThatOwesAChoiceOffersItOnce) {
  struct Case {
    int level;
    std::vector<int> skills;
    bool offered;
  };
  // A run at level n should have n - 1 skills. Level 3 with one skill owes one and level 5 with
  // one owes three, yet either is offered a single choice; level 2 with one skill and level 1 with
  // none owe nothing.
  const Case cases[] = {{3, {SkillId::kExtraOffer}, true},
                        {5, {SkillId::kExtraOffer}, true},
                        {2, {SkillId::kExtraOffer}, false},
                        {1, {}, false}};
  for (const auto& [level, skills, offered] : cases) {
    SCOPED_TRACE(level);
    // Each case boots a fresh game, so no window or time scale is carried over from the case
    // before.
    Relaunch();
    BootGame();
    Saved().SetExpLevel(level);
    Saved().SetSkills(skills);
    ResumeWith({kGun});
    Press("BtnStart");
    RunUntil([] { return CurrentBattle().GetGameStart(); });
    RunFor(1.5f);
    ASSERT_EQ(bool(UIManager::Ins().GetWindow<BattleChooseViewController>()), offered);
    if (!offered) continue;
    // The fight stands still while the choice is up and must run again once a card is taken. The
    // skill count then grows by exactly one, even where more are owed.
    EXPECT_EQ(Time::Scale(), 0);
    Tap("BattleChooseView/SafeArea/Middle/Grid/Card1/Bg");
    RunFor(1.5f);
    EXPECT_FALSE(UIManager::Ins().GetWindow<BattleChooseViewController>());
    EXPECT_EQ(Saved().Skills().size(), skills.size() + 1);
    EXPECT_EQ(Time::Scale(), 1);
  }
}

// The skill panel names each skill, closes by its own button or by any button beneath it, and leaves those
// buttons in reach; a skill's details give its name and quality, and the row tapped for them keeps its size.
TEST_F(Preparation, TheSkillPanelNamesTheSkillsAndLeavesTheButtonsInReach) {
  const auto& firepower = AllTabs().TbSkill.Get(200101);
  Saved().SetSkills({firepower.ID});
  ResumeWith({kGun});
  const ObjectHandle panel = At("GameMainView/SafeArea/Down");
  // "Bott" and "Bottom" are two objects. The first is hidden while the panel is up and comes back
  // when it closes; the second stays active, which lets one of its buttons serve as the second
  // closer.
  const ObjectHandle offers = At("GameMainView/SafeArea/Bott");
  for (const char* closer :
       {"GameMainView/SafeArea/Down/CloseBtn", "GameMainView/SafeArea/Bottom/BtnCoinRefresh"}) {
    Tap("GameMainView/SafeArea/LeftCenter/BtnTeXing");
    ASSERT_TRUE(panel->IsActive());
    EXPECT_FALSE(offers->IsActive());
    EXPECT_TRUE(At("GameMainView/SafeArea/Bottom")->IsActive());
    const ObjectHandle row = At("AttrContent")->Child(0);
    EXPECT_EQ(row->Require<Text>("Name")->GetText(), GradedSkillName(firepower)) << "named as its card was";
    EXPECT_EQ(row->Require<Text>("Info")->GetText(), DisplayText(firepower.Desc));
    // Measured before the tap and compared after a frame, so a row that is still scaled by the
    // press would show.
    const Rect shown = row->WorldRect();
    Tap(*row);
    Step();
    EXPECT_EQ(row->WorldRect(), shown) << "a tap must leave the row as large as it was";
    EXPECT_EQ(TextAt("GameEquipInfoView/SafeArea/BG_2/Title/Text"), DisplayText(firepower.Name));
    EXPECT_EQ(TextAt("GameEquipInfoView/SafeArea/BG_2/Quality/Text"), DisplayText(53014));
    Tap("GameEquipInfoView/SafeArea/BG_2/CloseInfoBtn");
    Tap(closer);
    EXPECT_FALSE(panel->IsActive()) << closer;
    EXPECT_TRUE(offers->IsActive());
  }
}

// Every skill that a fight can offer, listed in the panel in each language: what it does fits under its name
// and keeps clear of the next skill's name.
TEST_F(Preparation, EverySkillsEffectFitsItsRowOfTheSkillPanel) {
  std::vector<int> ids;
  for (const auto& row : AllTabs().TbSkillPool.DataList) ids.push_back(row.SkillId);
  Saved().SetSkills(ids);
  ResumeWith({kGun});
  Tap("GameMainView/SafeArea/LeftCenter/BtnTeXing");
  const ObjectHandle list = At("AttrContent");
  // The loops below run over the list's children, so a skill that got no row would otherwise go
  // unchecked.
  ASSERT_EQ(list->ChildCount(), static_cast<int>(ids.size()));
  for (const char* language : {"English", "ChineseSimplified", "ChineseTraditional", "Korean"}) {
    // The language changes while the panel is open, and the step gives the rows a frame to take
    // their new texts.
    SettingHub::Ins().ChangeLanguage(language);
    Step();
    for (int i = 0; i < list->ChildCount(); ++i) {
      const auto info = list->Child(i)->Require<Text>("Info");
      SCOPED_TRACE(info->GetText());
      EXPECT_FALSE(info->Overflows());
      // Compares the text with its own row's name and the next one. With ten rows, row 8 is held
      // against names 8 and 9, and row 9 against its own alone, because the upper bound stops at
      // the last child.
      for (int named = i; named <= std::min(i + 1, list->ChildCount() - 1); ++named)
        EXPECT_FALSE(info->Host().WorldRect().Overlaps(list->Child(named)->Require("Name")->WorldRect()));
    }
  }
}

TEST_F(Preparation, AResumedRunFightsWithItsSavedOilAndTopUps) {
  Saved().SetOilCount(60);
  Saved().SetOilAdCount(0);
  ResumeWith({kGun});
  Press("BtnStart");
  RunUntil([] { return CurrentBattle().GetGameStart(); });
  const ObjectHandle gauge = At("GameBattleView/SafeArea/Bottom/GasolineVolume");
  // stoi reads the leading digits and ignores what follows them, so the gauge may show more than
  // the bare number.
  EXPECT_GE(std::stoi(gauge->Require<Text>("Text")->GetText()), 60);
  // No top-ups were left in the save, so the button has to come up locked rather than with a new
  // supply.
  EXPECT_TRUE(gauge->Require<QbButton>("Icon")->IsLocked());
}

// One entry of each list may be bad without costing the rest. Of the six on the car only the first
// soldier at {0, 1} survives: rows 9 and 5 are refused, the second soldier finds its cell taken,
// the gun is given no squares, and 9999 is in no table. Both offers fail, one by its bag pool row
// and one by its merge row.
TEST_F(Preparation, DamagedEntriesOfASavedRunAreSkipped) {
  const auto placedAt = [](int row, int cell) {
    UseEquipData entry = Entry(kSoldier);
    entry.EquipChildItemDatas.emplace()["Item0-0"] = {row, cell};
    return entry;
  };
  Saved().SetUseEquipDatas(
      {placedAt(9, 1), placedAt(5, 1), placedAt(0, 1), placedAt(0, 1), Entry(kGun), {.BagPoolID = 9999}});
  Saved().SetSelectEquipDatas({{.BagPoolID = 9999}, {.BagPoolID = kGun, .MergeWeaponID = 7}});
  Saved().SetTemporaryStorageEquipDatas({{Entry(kOneCell)}});
  Resume();
  EXPECT_EQ(Pieces().Placed().size(), 1u);
  EXPECT_THAT(Pieces().Offers(), IsEmpty());
  // Counts the objects in the tray too, so a refused entry must not leave a picture behind after
  // dropping out of the list.
  EXPECT_EQ(Pieces().Stage().bottomTran->ChildCount(), 0);
}

// A piece takes its shape from its row in the bag pool and only its level from the saved merge row.
TEST_F(Preparation, ARestoredPieceIsShapedByItsBagPoolRow) {
  UseEquipData soldier = Entry(kSoldier);
  // Gives the one-square soldier a merge row of the two-square gun. The piece must keep one square
  // and still report the gun's row, which shows that the two are read from different places.
  soldier.MergeWeaponID = Entry(kGun).MergeWeaponID + 2;
  soldier.EquipChildItemDatas.emplace()["Item0-0"] = {0, 1};
  Saved().SetUseEquipDatas({soldier});
  Resume();
  ASSERT_EQ(Pieces().Placed().size(), 1u);
  EXPECT_EQ(Placed(0).Squares().size(), 1u);
  EXPECT_EQ(Placed(0).WeaponMerge().ID, soldier.MergeWeaponID);
  EXPECT_EQ(GameMainViewController::GetEquipResName(Entry(kGun).MergeWeaponID),
            Entry(kGun).MergeWeaponID / 100);
}

TEST_F(Preparation, AFreshRunInheritsNothingFromOneThatWasQuit) {
  Saved().SetSkills({SkillId::kExtraOffer});
  ResumeWith({kOneCell, kGun});
  // Leaves traces for the new run to get rid of: an extra cell at {3, 2}, a gun on the car and a
  // skill that adds an offer. Three offers at the end, not four, show that the skill is gone in
  // effect as well as from the save.
  Drop(Offer(0), Cell(3, 2));
  Drop(Offer(0), Cell(0, 1.5f));
  GoHome();
  EnterBattle(1);
  AwaitParking();
  EXPECT_THAT(Saved().GetUseEquipDatas(), IsEmpty());
  EXPECT_THAT(Saved().Skills(), IsEmpty());
  EXPECT_EQ(Saved().GridBgArray()[3][2], 0);
  EXPECT_FALSE(IsLocked("BtnStart")) << "a guide that is switched off must not hold the start";
  EXPECT_EQ(Pieces().Offers().size(), 3u);
}

TEST_F(Preparation, DetailsShowTheStatsOfThePiecesKind) {
  const auto valuesOf = [this](int mergeId) {
    GameEquipInfoView::OnStartView(AllTabs().TbWeaponMerge.Get(mergeId));
    std::vector<std::string> values;
    for (const auto row : At("GameEquipInfoView/SafeArea/BG/Info")->Children()) {
      // Hidden rows are left out, so the number of values is itself checked by ElementsAre. The
      // window is hidden before returning, and each call opens it anew.
      if (row->IsActive()) values.push_back(row->Require<Text>("Value")->GetText());
    }
    UIManager::Ins().HideWindow<GameEquipInfoController>();
    return values;
  };
  // The tables are read-only to the game, hence the casts. A base of 2 percent raised by 50
  // percent gives 3, and the text must read "3%" without decimals.
  const_cast<float&>(AllTabs().TbWeapon.Get(11101).RegenerationPercentage) = 2;
  const_cast<int&>(AllTabs().TbWeaponMerge.Get(111102).RegenerationPercentageAdd) = 50;
  EXPECT_THAT(valuesOf(111102), ElementsAre(testing::_, testing::_, "3%"));
  EXPECT_THAT(valuesOf(111201),
              ElementsAre(testing::_, ToString(AllTabs().TbWeaponMerge.Get(111201).CoinAdd)));
  EXPECT_EQ(valuesOf(110001).at(2), ToString(AllTabs().TbWeapon.Get(10001).Atk));
}

// numerator / denominator, for a power of ten, as a decimal without trailing zeros.
std::string Decimal(int64_t numerator, int64_t denominator) {
  // Works on the digits alone, so no floating point rounding enters; the numerator must not be
  // negative. For 1650 over 100 there are two decimals: "1650" becomes "16.50" and then "16.5".
  std::string digits = std::to_string(numerator);
  const auto decimals = static_cast<ptrdiff_t>(std::to_string(denominator).size() - 1);
  // Pads short numbers so that a digit stands before the point: 5 over 100 becomes "005", then
  // "0.05". Without the padding the point's position would lie before the start of the string.
  if (std::ssize(digits) <= decimals) digits.insert(0, decimals - std::ssize(digits) + 1, '0');
  digits.insert(digits.end() - decimals, '.');
  while (digits.back() == '0') digits.pop_back();
  // The point stops the loop above from eating zeros of the whole part: 1000 over 100 goes from
  // "10.00" to "10." and ends as "10".
  if (digits.back() == '.') digits.pop_back();
  return digits;
}

// Every stat of every piece over every level of its kind reads exactly as the designers' sums give it.
TEST_F(Preparation, DetailsShowEveryStatExactly) {
  using Row = cfg::weaponmerge::WeaponMerge;
  using Base = cfg::weapon::Weapon;
  // A bonus is a percentage on top of the base: 15 raised by 10 is 15 * 110 / 100, shown as
  // "16.5".
  const auto raised = [](int64_t base, int percent) { return Decimal(base * (100 + percent), 100); };
  const auto health = [&](const Row& piece, const Base& base) { return raised(base.Hp, piece.HpAdd); };
  struct Family {
    std::vector<int> kinds;  // empty for all the others
    std::vector<int> titles;
    std::function<std::vector<std::string>(const Row&, const Base&)> values;
  };
  // The first family that names the piece's kind is used, so the one without kinds has to stay
  // last. It accepts whatever is left, which is also why the search below can be dereferenced
  // without a check.
  const Family families[] = {
      {{10401, 11301},
       {2080, 2119, 2118},
       [&](const Row& piece, const Base& base) {
         return std::vector{DisplayText(piece.Text1), health(piece, base),
                            raised(std::llround(base.ShieldNum), piece.ShieldNumAdd)};
       }},
      {{10501},
       {2080, 2119, 2117},
       [&](const Row& piece, const Base& base) {
         return std::vector{DisplayText(piece.Text1), health(piece, base),
                            raised(base.RegenerationNum, piece.RegenerationNumAdd)};
       }},
      {{11101},
       {2080, 2119, 2117},
       [&](const Row& piece, const Base& base) {
         // The base is a float and may have decimals, so it is counted in whole hundredths first.
         // A base of 0.5 with a bonus of 50 gives 50 * 150 = 7500, and over 10000 that reads
         // "0.75%".
         const int64_t hundredths = std::llround(base.RegenerationPercentage * 100);
         return std::vector{DisplayText(piece.Text1), health(piece, base),
                            Decimal(hundredths * (100 + piece.RegenerationPercentageAdd), 10000) + "%"};
       }},
      {{11201},
       {2080, 10004},
       [](const Row& piece, const Base&) {
         return std::vector{DisplayText(piece.Text1), std::to_string(piece.CoinAdd)};
       }},
      {{},
       {2080, 2081, 2082, 2083},
       [&](const Row& piece, const Base& base) {
         return std::vector{DisplayText(piece.Text1), DisplayText(piece.Text2),
                            raised(base.Atk, piece.AtkAdd), DisplayText(piece.Text3)};
       }},
  };
  int checked = 0;
  for (const Row& piece : AllTabs().TbWeaponMerge.DataList) {
    const Family& family = *std::ranges::find_if(families, [&](const Family& candidate) {
      return candidate.kinds.empty() || std::ranges::count(candidate.kinds, piece.Weaponid) > 0;
    });
    for (const Base& base : AllTabs().TbWeapon.DataList) {
      // A piece is paired with every base row of its own kind, so each merge level is checked over
      // each weapon level.
      if (base.WeaponId != piece.Weaponid) continue;
      std::vector<int> titles;
      std::vector<std::string> values;
      for (const auto& [title, value] : GameEquipInfoView::StatsOf(piece, base)) {
        titles.push_back(title);
        values.push_back(value);
      }
      EXPECT_EQ(titles, family.titles) << piece.ID;
      EXPECT_EQ(values, family.values(piece, base)) << piece.ID << " over " << base.ID;
      ++checked;
    }
  }
  // Guards against passing on nothing: with empty tables, or kinds that match no weapon, the loops
  // would compare no stats at all.
  EXPECT_GT(checked, 400);
}

// Only the close buttons close the details; the mask beside the panel takes a touch and does nothing with it.
TEST_F(Preparation, DetailsCloseOnlyByTheirButtons) {
  ResumeWith({kGun});
  // Taken before the details cover the button. The pointer is then pressed and released at that
  // bare position, so whatever lies on top there receives the touch.
  const Vec2 start = PointOf("GameMainView/SafeArea/Bottom/BtnStart");
  for (const int argument : {0, 1}) {
    if (argument == 0) GameEquipInfoView::OnStartView(AllTabs().TbWeaponMerge.Get(Entry(kGun).MergeWeaponID));
    if (argument == 1) GameEquipInfoView::OnStartAlertView(AllTabs().TbSkill.DataList.front().Desc);
    Step();
    ThePointer().Press(start);
    Step();
    ThePointer().Release(start);
    Step(3);
    ASSERT_TRUE(UIManager::Ins().GetWindow<GameEquipInfoController>());
    EXPECT_FALSE(CurrentBattle().GetIsBattleStart());
    EXPECT_FALSE(IsLocked("BtnStart")) << "the start was pressed through the mask";
    Tap(argument == 0 ? "GameEquipInfoView/SafeArea/BG/CloseBtn"
                      : "GameEquipInfoView/SafeArea/BG_2/CloseInfoBtn");
    EXPECT_FALSE(UIManager::Ins().GetWindow<GameEquipInfoController>());
  }
}

// Either panel of the details takes most of a phone's width, grows into a tablet's and stays on the screen.
// (A notched phone is as wide as a phone, and the root fits a screen's shape only once, as the game starts.)
TEST_F(Preparation, DetailsFillTheScreensWidthAndStayOnIt) {
  ResumeWith({kGun});
  // A 9:16 phone and a 3:4 tablet. The panel must be wider than 405 on the first and 576 on the
  // second, three quarters of each screen.
  const Vec2 screens[] = {{540, 960}, {768, 1024}};
  for (const auto& screen : screens) {
    App().screenSize = screen;
    for (const bool isSkill : {false, true}) {
      SCOPED_TRACE(fmt::format("{} on {}x{}", isSkill ? "a skill" : "a piece", screen.x, screen.y));
      if (!isSkill) GameEquipInfoView::OnStartView(AllTabs().TbWeaponMerge.Get(Entry(kGun).MergeWeaponID));
      if (isSkill) GameEquipInfoView::OnStartAlertView(AllTabs().TbSkill.DataList.front().Desc);
      Step(30);
      const Rect shown =
          ScreenRectOf(*At(isSkill ? "GameEquipInfoView/SafeArea/BG_2" : "GameEquipInfoView/SafeArea/BG"));
      EXPECT_GT(shown.Size().x, 0.75f * screen.x);
      EXPECT_GE(shown.min.x, 0);
      EXPECT_LE(shown.max.x, screen.x);
      // Above and below, the panel must keep some distance from the edge, whereas at the sides it
      // may touch it.
      EXPECT_GT(shown.min.y, 0);
      EXPECT_LT(shown.max.y, screen.y);
      UIManager::Ins().HideWindow<GameEquipInfoController>();
      Step();
    }
  }
}

class EveryCar : public PreparationTest, public testing::WithParamInterface<int> {};

TEST_P(EveryCar, ParksItsRackExactlyOnTheBoard) {
  // The car is chosen and the cells are unlocked before resuming, as both are part of what the
  // resumed run is built from. With the whole grid unlocked, each position has a cell to measure.
  GarageHub::Ins().GarageData().SetCurrCarID(GetParam());
  GridCells all;
  for (auto& row : all) row.fill(1);
  Saved().SetGridBgArray(all);
  Resume();
  Step(20);
  for (const GridCoordinate at : kGridPositions) {
    // Compares where the car's own rack shows a cell with where the board expects it; a drop is
    // aimed by the latter, so a rack parked off its place would put pieces into the wrong cells.
    const Vec2 cell = PointOf(*Pieces().Stage().grid->gridBgArray.At(at)->Item);
    EXPECT_LT(Distance(cell, Cell(at.rowIndex, at.cellIndex)), 0.1f) << GridItemName(at);
  }
}

// Range leaves out its upper bound, so this runs the six cars 1001 to 1006. A car 1007 would need
// a bound of 1008.
INSTANTIATE_TEST_SUITE_P(Preparation, EveryCar, testing::Range(1001, 1007));

}  // namespace
}  // namespace test
