/*
 * Lets a piece add cells to the grid. Its squares snap to gridBgMaxArray, while gridBgArray tells
 * which of those positions are already in use. A drop that fits lands the piece and hands it on
 * through onUpdateBackpackage; any other returns it to the offers.
 */
#include "ui/battle/prepare/pieces/grid_item.h"

#include "battle/world/game_world_manager.h"
#include "engine/core/log.h"
#include "framework/messages/game_guide_event_define.h"
#include "ui/battle/prepare/backpack_grid.h"
#include "ui/framework/qb_button.h"

namespace tarnwick {
namespace {

// The templates hold their squares this far above the root for each row after the first.
constexpr float kDropPerRow = 3.5f;

}  // namespace

void GridItem::Init(const PieceStage& stage) {
  InitPiece(stage, [grid = stage.grid](GridCoordinate at) { return grid->gridBgMaxArray.At(at); });
  _gridUI = Host().Require("Grid");
  _gridUI->SetActive(true);
  // InitPiece has already set the lock, so IsHasAd can be asked here. The listener stays after the
  // video, which is why OnClick asks again.
  if (IsHasAd()) _gridUI->Add<QbButton>()->AddListener({this, &GridItem::OnClick});
}

void GridItem::OnClick() {
  if (IsHasAd() && !GameWorldManager::Ins().isCarAnim) UnlockByVideo();
}

void GridItem::OnBeginDrag() {
  LogInfo("开始拖拽");
  DraggablePiece::OnBeginDrag();
  onDragStart();
}

bool GridItem::IsUseGrid(GridCoordinate at) const { return _stage.grid->gridBgArray.At(at) != nullptr; }

bool GridItem::IsHasNear(GridCoordinate at) const {
  return std::ranges::any_of(at.Neighbours(), [this](GridCoordinate beside) { return IsUseGrid(beside); });
}

// One touching square is enough for the whole piece: with just (2, 2) in use, squares on (2, 3)
// and (2, 4) fit, though the second touches no cell in use.
bool GridItem::CheckIsAllEnter() const {
  const std::vector<GridCoordinate> cells = EquipGridCoordinates();
  return IsOnDistinctPositions() &&
         std::ranges::none_of(cells, [this](GridCoordinate at) { return IsUseGrid(at); }) &&
         std::ranges::any_of(cells, [this](GridCoordinate at) { return IsHasNear(at); });
}

Vec2 GridItem::CalculateCenterPos() const {
  const auto [lowest, highest] = std::ranges::minmax(EquipGridCoordinates(), {}, &GridCoordinate::rowIndex);
  const auto furtherRows = static_cast<float>(highest.rowIndex - lowest.rowIndex);
  // Squares spanning rows 2 to 4 have 2 further rows, so the root lands 7 units below their
  // middle.
  return DraggablePiece::CalculateCenterPos() - Vec2(0, kDropPerRow * furtherRows);
}

void GridItem::OnEndDrag() {
  CancleSelectedAll();
  onDragEnd();
  if (CheckIsAllEnter()) {
    LogInfo("全部进入");
    _gridUI->SetActive(false);
    LandOnGrid();
    onUpdateBackpackage(*this);
  } else {
    ReturnToOffers();
    LogInfo("没有进入");
  }
  GameGuideEventDefine::OnEndDragEquip::SendEventMessage();
}

}  // namespace tarnwick
