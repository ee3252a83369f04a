#pragma once

#include <array>
#include <memory>
#include <vector>

#include "config/weapon_tables.h"
#include "data/records/use_equip_data.h"

namespace tarnwick {

// The backpack grid. Row 0 is at the bottom and cell 0 at the left; arrays are indexed [row][cell].
inline constexpr int kGridRows = kSavedGridRows;
inline constexpr int kGridCells = kSavedGridCells;

struct GridCoordinate {
  bool IsOnGrid() const {
    return rowIndex >= 0 && rowIndex < kGridRows && cellIndex >= 0 && cellIndex < kGridCells;
  }
  // To the left, to the right, below and above, on the grid or not.
  std::array<GridCoordinate, 4> Neighbours() const {
    return {{{rowIndex, cellIndex - 1},
             {rowIndex, cellIndex + 1},
             {rowIndex - 1, cellIndex},
             {rowIndex + 1, cellIndex}}};
  }

  bool operator==(const GridCoordinate&) const = default;

  int rowIndex = 0;
  int cellIndex = 0;
};

// Every position, row by row from the bottom.
inline constexpr auto kGridPositions = [] {
  std::array<GridCoordinate, kGridRows * kGridCells> positions;
  for (int i = 0; i < kGridRows * kGridCells; ++i) positions[i] = {i / kGridCells, i % kGridCells};
  return positions;
}();

// An item for each position; none where the position is locked.
template <class Item>
class GridArray {
 public:
  // Null also off the grid.
  Item* At(GridCoordinate at) const {
    return at.IsOnGrid() ? _items[at.rowIndex][at.cellIndex].get() : nullptr;
  }
  Item& Create(GridCoordinate at) {
    return *(_items.at(at.rowIndex).at(at.cellIndex) = std::make_unique<Item>());
  }

  GridCells Mask() const {
    GridCells mask{};
    for (const GridCoordinate at : kGridPositions) mask[at.rowIndex][at.cellIndex] = At(at) ? 1 : 0;
    return mask;
  }

 private:
  std::array<std::array<std::unique_ptr<Item>, kGridCells>, kGridRows> _items;
};

// A piece as the preparation screen hands it to the battle: what it is and the cells it covers.
struct PlacedEquip {
  const cfg::weaponmerge::WeaponMerge* weaponMerge = nullptr;
  std::vector<GridCoordinate> euipGridItems;
};

}  // namespace tarnwick
