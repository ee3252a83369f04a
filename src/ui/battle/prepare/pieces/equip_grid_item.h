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
  // `go` is named for the square's place in its piece's shape; any other name throws a ContentError.
  void Init(ObjectHandle go, ObjectHandle item, Positions gridBgArray);

  // Its place in its piece's shape, counted from the corner at the bottom left of the outline.
  GridCoordinate Offset() const { return _offset; }

  void CheckState() { CheckUseGrid(getNewestRect()); }
  // Snaps to the best overlap.
  bool CheckUseGrid(const engine::Rect& rect);
  // The position that it lay over at its last test, or null.
  GridItemBase* Under() const { return IsEnter ? _gridBgArray(Coordinate()) : nullptr; }

  bool IsEnter = false;

 private:
  Positions _gridBgArray;
  GridCoordinate _offset;
};

}  // namespace tarnwick
