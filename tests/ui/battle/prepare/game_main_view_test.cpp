#include "battle/entity/skill_ids.h"
#include "data/hubs/garage_hub.h"
#include "data/hubs/user_hub.h"
#include "engine/audio/audio_system.h"
#include "engine/ui/text.h"
#include "shell/table_manager.h"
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

constexpr int kPopupFrames = 25;
constexpr const char* kPrice = "GameMainView/SafeArea/Bottom/BtnCoinRefresh/Count";

using Preparation = PreparationTest;

TEST_F(Preparation, TheCoinRefreshIsFreeOnceThenPaidThenOffersAVideo) {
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
  UserHub::Ins().AddAdCoupon(2);
  const ObjectHandle watch = At("GetCoinView/SafeArea/BG/TwoBottom/RightBtn");
  Tap(*watch);
  Tap(*watch);
  EXPECT_EQ(Run().GetCoin(), 44);
  EXPECT_EQ(promised, Format("+{0}", 44 - 14)) << "the popup must promise what the video pays";
  EXPECT_EQ(Pieces().Offers(), offers);
  EXPECT_EQ(Saved().CoinCount(), 2);
}

TEST_F(Preparation, TheVideoButtonsRunOutAndComeBackAtTheNextNode) {
  ResumeWith({kGun});
  EXPECT_EQ(TextAt("GameMainView/SafeArea/Bottom/BtnAdRefresh/Count"), "x1") << "one video";
  Press("BtnAdRefresh");
  WatchVideo();
  EXPECT_EQ(Offer(0).BagPool->Pooltype, 3);
  EXPECT_TRUE(IsLocked("BtnAdRefresh"));
  UserHub::Ins().AddAdCoupon(2);
  Press("BtnAdGrid");
  Press("BtnAdGrid");
  EXPECT_EQ(Pieces().Offers().size(), 5u);
  EXPECT_FALSE(At("GameMainView/SafeArea/Bottom/BtnAdGrid")->IsActive());

  Press("BtnStart");
  RunUntil([] { return CurrentBattle().GetGameStart(); });
  CurrentBattle().SetPassLevelVictory();
  AwaitParking();
  EXPECT_EQ(Pieces().Offers().size(), 3u);
  EXPECT_FALSE(IsLocked("BtnAdRefresh") || IsLocked("BtnAdGrid"));
  EXPECT_EQ(Saved().AdGridRefreshCount(), 2);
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
  const ObjectHandle backdrop = At("TemporaryStorageView/BG");
  Tap("TemporaryStorageView/SafeArea/Panel/FreeBtn");
  backdrop->Get<QbButton>()->Invoke();
  EXPECT_FALSE(Pieces().Stage().storage->IsHasAd());
  EXPECT_FALSE(Saved().IsTemporaryStorageAd());
}

TEST_F(Preparation, NothingMovesOnceStartIsPressedAndTheStoredPieceStaysSaved) {
  ResumeWith({kGun, kSoldier});
  Drop(Offer(1), PointOf(kStorage));
  Drop(Offer(0), Cell(0, 1.5f));
  const auto onCar = Saved().GetUseEquipDatas();
  Press("BtnStart");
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
  Drop(Offer(0), Cell(0.5f, 4));
  Drop(Offer(0), Cell(1, 3.5f));
  Drop(Offer(0), Cell(1, 3.5f));
  Drop(Offer(0), PointOf(kStorage));
  UserHub::Ins().AddAdCoupon(1);
  for (const char* button : {"BtnCoinRefresh", "BtnCoinRefresh", "BtnAdGrid"}) Press(button);
  ASSERT_EQ(Pieces().Offers().size(), 5u);
  const auto offers = Saved().GetSelectEquipDatas();
  const auto onCar = Saved().GetUseEquipDatas();
  const GridCells cells = Pieces().Stage().grid->gridBgArray.Mask();
  const float health = Run().GetCarInitHp();

  Relaunch();
  BootGame();
  Resume();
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
  EXPECT_EQ(TextAt(kPrice), "x15");
  EXPECT_EQ(TextAt("GameMainView/SafeArea/Bottom/BtnAdGrid/Count"), "x1");

  Tap("GameMainView/SafeArea/LeftCenter/BtnTeXing");
  Step();
  EXPECT_EQ(TextAt("GameMainView/SafeArea/Down/Progress/Level/Text"), "4");
  Tap(*At("AttrContent")->Child(0));
  EXPECT_NE(TextAt("GameEquipInfoView/SafeArea/BG_2/Info"), "");
}

TEST_F(Preparation, AResumedRunFightsWithItsSavedOilAndTopUps) {
  Saved().SetOilCount(60);
  Saved().SetOilAdCount(0);
  ResumeWith({kGun});
  Press("BtnStart");
  RunUntil([] { return CurrentBattle().GetGameStart(); });
  const ObjectHandle gauge = At("GameBattleView/SafeArea/Bottom/GasolineVolume");
  EXPECT_GE(std::stoi(gauge->Require<Text>("Text")->GetText()), 60);
  EXPECT_TRUE(gauge->Require<QbButton>("Icon")->IsLocked());
}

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
  EXPECT_EQ(Pieces().Stage().bottomTran->ChildCount(), 0);
}

TEST_F(Preparation, AFreshRunInheritsNothingFromOneThatWasQuit) {
  Saved().SetSkills({SkillId::kExtraOffer});
  ResumeWith({kOneCell, kGun});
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
      if (row->IsActive()) values.push_back(row->Require<Text>("Value")->GetText());
    }
    UIManager::Ins().HideWindow<GameEquipInfoController>();
    return values;
  };
  const_cast<float&>(AllTabs().TbWeapon.Get(11101).RegenerationPercentage) = 2;
  const_cast<int&>(AllTabs().TbWeaponMerge.Get(111102).RegenerationPercentageAdd) = 50;
  EXPECT_THAT(valuesOf(111102), ElementsAre(testing::_, testing::_, "3%"));
  EXPECT_THAT(valuesOf(111201),
              ElementsAre(testing::_, ToString(AllTabs().TbWeaponMerge.Get(111201).CoinAdd)));
  EXPECT_EQ(valuesOf(110001).at(2), ToString(AllTabs().TbWeapon.Get(10001).Atk));
}

class EveryCar : public PreparationTest, public testing::WithParamInterface<int> {};

TEST_P(EveryCar, ParksItsRackExactlyOnTheBoard) {
  GarageHub::Ins().GarageData().SetCurrCarID(GetParam());
  GridCells all;
  for (auto& row : all) row.fill(1);
  Saved().SetGridBgArray(all);
  Resume();
  Step(20);
  for (const GridCoordinate at : kGridPositions) {
    const Vec2 cell = PointOf(*Pieces().Stage().grid->gridBgArray.At(at)->Item);
    EXPECT_LT(Distance(cell, Cell(at.rowIndex, at.cellIndex)), 0.1f) << GridItemName(at);
  }
}

INSTANTIATE_TEST_SUITE_P(Preparation, EveryCar, testing::Range(1001, 1007));

}  // namespace
}  // namespace test
