/*
 * Keeps the rack's array of unlocked cells in step with the scene objects that show them. Cells
 * found in the layout are registered by the row and cell in their names; cells from a save or from
 * a piece's squares go through AddCell, which reads their positions from the fixed board, so the
 * constructor fills that board's array first. Unlock refreshes the outlines itself, while
 * RecoveryGrid leaves that to its caller.
 */
#include "ui/battle/prepare/backpack_grid.h"

#include "data/hubs/level_progress_hub.h"
#include "ui/battle/prepare/pieces/equip_grid_item.h"
#include "ui/framework/base_view.h"

namespace tarnwick {
namespace {

template <class Item>
void Register(GridArray<Item>& array, GridCoordinate at, ObjectHandle root) {
  array.Create(at).Init(at.rowIndex, at.cellIndex, root, root->Require("bg"));
}

template <class Item>
void RegisterChildren(GridArray<Item>& array, ObjectHandle parent) {
  // Children whose names do not parse as a coordinate are skipped, so the rack can hold its layers
  // beside its cells.
  for (const ObjectHandle child : parent->Children()) {
    if (const auto at = ParseGridItemName(child->name)) Register(array, *at, child);
  }
}

}  // namespace

BackpackGrid::BackpackGrid(const BaseView& view)
    : gridBgMax(view.Require("SafeArea/GridBgMax")),
      gridBg(view.Require("SafeArea/GridBg/Grid")),
      gridItem(view.Require("SafeArea/GridBg/Item")),
      gridLayer(gridBg->Require("GridLayer")),
      horLineLayer(gridBg->Require("HorLineLayer")),
      vertLineLayer(gridBg->Require("VertLineLayer")),
      outLineLayer(gridBg->Require("OutLineLayer")) {
  RegisterChildren(gridBgMaxArray, gridBgMax);
  RegisterChildren(gridBgArray, gridBg);
  gridBg->SetActive(false);
  ShowBoard(false);
}

bool BackpackGrid::isCreate(const GridCells& saved, GridCoordinate at) const {
  // A position that the layout has already filled is left alone, so no cell is cloned twice.
  return saved[at.rowIndex][at.cellIndex] == 1 && !gridBgArray.At(at);
}

void BackpackGrid::RecoveryGrid(const GridCells& saved) {
  for (const GridCoordinate at : kGridPositions) {
    if (isCreate(saved, at)) AddCell(at, gridItem->Clone());
  }
}

void BackpackGrid::Unlock(std::span<const EquipGridItem> squares) {
  for (const EquipGridItem& square : squares) AddCell(square.Coordinate(), square.Root);
  UpdateUseBackpackageFrame();
  LevelProgressHub::Ins().LevelProgressData().SetGridBgArray(gridBgArray.Mask());
}

void BackpackGrid::AddCell(GridCoordinate at, ObjectHandle root) {
  root->name = GridItemName(at);
  root->SetParent(gridBg, Keep::LocalPose);
  // Relies on the board having a cell at this position.
  root->SetLocalPosition(gridBgMaxArray.At(at)->Root->LocalPosition());
  root->SetActive(true);
  root->Require("bg")->SetActive(true);
  Register(gridBgArray, at, root);
}

// Run this after all new cells are registered: framing reads the whole array, and a new neighbour
// can turn an older cell's outer side into an inner one.
void BackpackGrid::UpdateUseBackpackageFrame() {
  for (const GridCoordinate at : kGridPositions) {
    UseGridItem* cell = gridBgArray.At(at);
    if (!cell) continue;
    cell->ShowInLine();
    cell->SetGridParent(gridLayer);
    cell->SetHorInLineParent(horLineLayer);
    cell->SetVertInLineParent(vertLineLayer);
    cell->SetOutLineParent(outLineLayer);
    cell->FrameOuterSides(gridBgArray);
  }
}

}  // namespace tarnwick
