/*
 * Snaps a square of a piece to whichever grid position BestOverlap finds for its rectangle, and
 * remembers the result for later queries.
 */
#include "ui/battle/prepare/pieces/equip_grid_item.h"

#include "engine/core/error.h"

namespace tarnwick {

void EquipGridItem::Init(ObjectHandle go, ObjectHandle item, Positions gridBgArray) {
  const std::optional<GridCoordinate> offset = ParseGridItemName(go->name);
  if (!offset) throw engine::ContentError(go->name + " does not name a square of a piece");
  _offset = *offset;
  GridItemBase::Init(0, 0, go, item);
  _gridBgArray = std::move(gridBgArray);
}

bool EquipGridItem::CheckUseGrid(const engine::Rect& rect) {
  const auto best = BestOverlap(rect, [this](GridCoordinate at) -> std::optional<engine::Rect> {
    GridItemBase* position = _gridBgArray(at);
    return position ? std::optional(position->getNewestRect()) : std::nullopt;
  });
  IsEnter = best.has_value();
  // On a miss the indices stay as they were, so a reader must look at IsEnter first.
  if (!IsEnter) return false;
  RowIndex = best->rowIndex;
  CellIndex = best->cellIndex;
  return true;
}

std::optional<GridCoordinate> BestOverlap(
    const engine::Rect& rect, const std::function<std::optional<engine::Rect>(GridCoordinate)>& rectOf) {
  std::optional<GridCoordinate> best;
  float bestSum = 0;
  for (const GridCoordinate at : kGridPositions) {
    const auto position = rectOf(at);
    if (!position || !position->Overlaps(rect)) continue;
    const Vec2 overlap = position->Intersection(rect).Size();
    // Adds the lengths instead of multiplying them: an overlap of 80 by 10 scores 90 and beats 40
    // by 40 with 80. The strict comparison leaves a tie to the earlier of kGridPositions.
    if (!best || overlap.x + overlap.y > bestSum) {
      best = at;
      bestSum = overlap.x + overlap.y;
    }
  }
  return best;
}

}  // namespace tarnwick
