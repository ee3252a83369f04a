#pragma once

#include <functional>
#include <vector>

#include "battle/grid/grid.h"
#include "battle/grid/grid_item_base.h"

namespace tarnwick {

// How far a square reaches into one position of the grid, along each axis.
struct GridOverlaps {
  int rowIndex;
  int cellIndex;
  float horOverlapsSize;
  float vertOverlapsSize;
};

// One square of a piece. It finds the position under it, and keeps the last one found while it is over none.
class EquipGridItem : public GridItemBase {
 public:
  // The positions to snap to; null for one that is never snapped to.
  using Positions = std::function<GridItemBase*(GridCoordinate)>;

  using GridItemBase::Init;
  void Init(ObjectHandle go, ObjectHandle item, Positions gridBgArray);

  void CheckState() { CheckUseGrid(getNewestRect()); }
  // Snaps to the position with the largest sum of overlap lengths, the lowest and leftmost among equals.
  bool CheckUseGrid(const engine::Rect& rect);
  // The position that it lay over at its last test, or null.
  GridItemBase* Under() const { return IsEnter ? _gridBgArray(Coordinate()) : nullptr; }

  bool IsEnter = false;

 private:
  Positions _gridBgArray;
  std::vector<GridOverlaps> _gridOverlapsList;
};

}  // namespace tarnwick
