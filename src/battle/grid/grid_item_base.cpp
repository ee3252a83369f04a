/*
 * Turns grid positions into object names and back, and binds a square to its scene object, whose
 * rectangles it measures at Init and again on request.
 */
#include "battle/grid/grid_item_base.h"

#include <cstdio>

#include "engine/ui/image.h"

namespace tarnwick {

std::string GridItemName(GridCoordinate at) { return Format("Item{0}-{1}", at.rowIndex, at.cellIndex); }

std::optional<GridCoordinate> ParseGridItemName(std::string_view name) {
  GridCoordinate at;
  // Both numbers must be read; whether they lie on the grid is left to IsOnGrid.
  if (std::sscanf(std::string(name).c_str(), "Item%2d-%2d", &at.rowIndex, &at.cellIndex) != 2)
    return std::nullopt;
  return at;
}

void GridItemBase::Init(int rowindex, int cellindex, ObjectHandle root, ObjectHandle item) {
  RowIndex = rowindex;
  CellIndex = cellindex;
  Root = root;
  Item = item;
  Image = item->Get<engine::Image>();
  UpdateRect();
}

void GridItemBase::UpdateRect() {
  // Without a rectangle the last measured values stay.
  if (!Item->HasRect()) return;
  Rect = Item->WorldRect();
  LocalRect = Item->LocalRect();
}

const Rect& GridItemBase::getNewestRect() {
  UpdateRect();
  return Rect;
}

}  // namespace tarnwick
