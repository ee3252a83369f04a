#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "battle/grid/grid.h"
#include "battle/grid/grid_item_base.h"

namespace tarnwick {

// The position with the largest sum of overlap lengths with the rectangle, the lowest and leftmost among
// equals; none if it overlaps none. `rectOf` gives the rectangle of each position, none for one that is never
// snapped to.
std::optional<GridCoordinate> BestOverlap(
    const engine::Rect& rect, const std::function<std::optional<engine::Rect>(GridCoordinate)>& rectOf);

// One square of a piece. It finds the position under it, and keeps the last one found while it is over none.
class EquipGridItem : public GridItemBase {
 public:
  // The positions to snap to; null for one that is never snapped to.
  using Positions = std::function<GridItemBase*(GridCoordinate)>;

  using GridItemBase::Init;
  void Init(ObjectHandle go, ObjectHandle item, Positions gridBgArray);

  void CheckState() { CheckUseGrid(getNewestRect()); }
  // Snaps to the best overlap.
  bool CheckUseGrid(const engine::Rect& rect);
  // The position that it lay over at its last test, or null.
  GridItemBase* Under() const { return IsEnter ? _gridBgArray(Coordinate()) : nullptr; }

  bool IsEnter = false;

 private:
  Positions _gridBgArray;
};

}  // namespace tarnwick
