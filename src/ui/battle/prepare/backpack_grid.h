#pragma once

#include <span>

#include "battle/grid/grid.h"
#include "battle/grid/use_grid_item.h"

namespace tarnwick {

class BaseView;
class EquipGridItem;

// The rack on the preparation screen: the unlocked cells, which ride on the car, and the fixed board of all
// positions, which shows while extra cells are dragged and lies exactly behind the parked rack.
class BackpackGrid : public Object {
 public:
  // Takes up the board and the base block from the layout, and hides both.
  explicit BackpackGrid(const BaseView& view);

  // The parent of the placed pieces. Its origin is the middle of the grid's lower edge.
  ObjectHandle Root() const { return gridBg; }
  void ShowBoard(bool shown) { gridBgMax->SetActive(shown); }

  // Adds the cells of a saved run.
  void RecoveryGrid(const GridCells& saved);
  // Turns the squares of a piece that lies on the grid into cells, and saves the grid.
  void Unlock(std::span<const EquipGridItem> squares);
  // Outlines the unlocked region, and sorts all outlines over all lines over all cells.
  void UpdateUseBackpackageFrame();

  GridArray<DefaultGridItem> gridBgMaxArray;
  GridArray<UseGridItem> gridBgArray;

 private:
  bool isCreate(const GridCells& saved, GridCoordinate at) const;
  void AddCell(GridCoordinate at, ObjectHandle root);

  ObjectHandle gridBgMax;
  ObjectHandle gridBg;
  ObjectHandle gridItem;  // the pattern of a cell
  ObjectHandle gridLayer;
  ObjectHandle horLineLayer;
  ObjectHandle vertLineLayer;
  ObjectHandle outLineLayer;
};

}  // namespace tarnwick
