/*
 * Brings a saved run to the preparation screen and works it through the pointer, stepping frames
 * so that the game sees each change. The constructor only boots the game and writes the save. A
 * battle must be entered, as Resume does, before pieces, cells or buttons are looked up, because
 * these are read from the open window.
 */
#include "ui/battle/prepare/preparation_test.h"

#include "data/hubs/level_hub.h"
#include "engine/input/pointer.h"
#include "engine/ui/canvas.h"
#include "shell/table_manager.h"
#include "shell/video/advertisement.h"
#include "ui/battle/prepare/game_main_view.h"
#include "ui/framework/qb_button.h"
#include "ui/framework/ui_manager.h"

namespace test {

using namespace tarnwick;

namespace {

constexpr int kChapter = 3;
constexpr int kSettleFrames = 15;
const std::string kButtons = "GameMainView/SafeArea/Bottom/";

}  // namespace

PreparationTest::PreparationTest() {
  BootGame();
  LevelHub::Ins().LevelData().SetCurrLevel(kChapter);
  Saved().SetLevels(kChapter);
  Saved().SetNode(2);
  Saved().SetAdGridRefreshCount(2);
  Saved().SetAdWeaponRefreshCount(1);
  Saved().SetIsTemporaryStorageAd(false);
}

const PieceArrangement& PreparationTest::Pieces() {
  return UIManager::Ins().GetWindow<GameMainViewController>()->View()->Arrangement();
}

UseEquipData PreparationTest::Entry(int bagPoolId) {
  const auto& row = AllTabs().TbBagPool.Get(bagPoolId);
  return {.BagPoolID = bagPoolId, .MergeWeaponID = row.Rewardtype == 1 ? 0 : row.Value};
}

std::vector<int> PreparationTest::RowsOf(const std::vector<UseEquipData>& saved) {
  std::vector<int> rows;
  rows.reserve(saved.size());
  for (const UseEquipData& entry : saved) rows.push_back(entry.BagPoolID);
  return rows;
}

// A failed assertion leaves this method only; the calling test runs on.
void PreparationTest::Resume() {
  ASSERT_TRUE(LevelProgressHub::Ins().Check());
  EnterBattle(kChapter);
  AwaitParking();
}

void PreparationTest::ResumeWith(std::initializer_list<int> offers) {
  std::vector<UseEquipData> entries;
  for (const int row : offers) entries.push_back(Entry(row));
  Saved().SetSelectEquipDatas(entries);
  Resume();
}

// Waits for the animation to begin before waiting for its end. The second wait alone would pass at
// once while the flag is not yet set.
void PreparationTest::AwaitParking() {
  RunUntil([] { return UIManager::Ins().GetWindow<GameMainViewController>() && Run().isCarAnim; });
  RunUntil([] { return !Run().isCarAnim; });
}

Vec2 PreparationTest::PointOf(const SceneObject& object) { return ScreenRectOf(object).Center(); }

// The step from Item0-0 to Item1-1 holds the column pitch in x and the row pitch in y, hence the
// swapped factors. Cell(1.5f, 4) is column 4, midway between rows 1 and 2.
Vec2 PreparationTest::Cell(float row, float cell) const {
  const ObjectHandle board = At("GameMainView")->Require("SafeArea/GridBgMax");
  const Vec2 first = PointOf(*board->Require("Item0-0"));
  return first + (PointOf(*board->Require("Item1-1")) - first) * Vec2(cell, row);
}

void PreparationTest::Hold(DraggablePiece& piece, Vec2 point) {
  const Vec2 grip = PointOf(*piece.Squares().front().Item);
  // Keeps the grip's distance from the piece's middle: gripped 50 left of it, a piece bound for x
  // 300 needs the pointer at 250.
  const Vec2 end = point + grip - PointOf(piece.Host());
  ThePointer().Press(grip);
  Step();
  // The first move goes past the drag threshold, so that even a short way to the end counts as a
  // drag.
  for (const Vec2& at : {grip + Vec2(0, 2 * Pointer::kDragThreshold), end}) {
    ThePointer().Move(at);
    Step();
  }
}

void PreparationTest::Release() {
  ThePointer().Release(ThePointer().Position());
  Step(kSettleFrames);
}

void PreparationTest::Drop(DraggablePiece& piece, Vec2 point) {
  Hold(piece, point);
  Release();
}

void PreparationTest::Press(std::string_view button) { Tap(kButtons + std::string(button)); }

bool PreparationTest::IsLocked(std::string_view button) const {
  return At(kButtons + std::string(button))->Get<QbButton>()->IsLocked();
}

void PreparationTest::WatchVideo() {
  // Without a video already running, the wait below would end at once and prove nothing.
  ASSERT_TRUE(Advertisement::Instance().IsBusy());
  RunUntil([] { return !Advertisement::Instance().IsBusy(); });
  Step(2 * kSettleFrames);
}

}  // namespace test
