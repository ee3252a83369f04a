#include "ui/battle/prepare/pieces/equip_grid_item.h"

namespace tarnwick {

void EquipGridItem::Init(ObjectHandle go, ObjectHandle item, Positions gridBgArray) {
  GridItemBase::Init(0, 0, go, item);
  _gridBgArray = std::move(gridBgArray);
}

bool EquipGridItem::CheckUseGrid(const engine::Rect& rect) {
  _gridOverlapsList.clear();
  for (const GridCoordinate at : kGridPositions) {
    GridItemBase* position = _gridBgArray(at);
    if (!position || !position->getNewestRect().Overlaps(rect)) continue;
    const Vec2 overlap = position->Rect.Intersection(rect).Size();
    _gridOverlapsList.push_back({at.rowIndex, at.cellIndex, overlap.x, overlap.y});
  }
  IsEnter = !_gridOverlapsList.empty();
  if (!IsEnter) return false;

  const auto best = std::ranges::max_element(_gridOverlapsList, {}, [](const GridOverlaps& overlap) {
    return overlap.horOverlapsSize + overlap.vertOverlapsSize;
  });
  RowIndex = best->rowIndex;
  CellIndex = best->cellIndex;
  return true;
}

}  // namespace tarnwick
