#pragma once

#include <optional>
#include <string>

#include "battle/grid/grid.h"
#include "engine/scene/scene_object.h"
#include "framework/prelude.h"

namespace engine {
class Image;
}

namespace tarnwick {

// Templates name the object of a cell or a square "Item<row>-<cell>".
std::string GridItemName(GridCoordinate at);
std::optional<GridCoordinate> ParseGridItemName(std::string_view name);

// A square with a place on the grid and on the screen. `Root` is the named object and `Item` its child "bg".
class GridItemBase {
 public:
  virtual ~GridItemBase() = default;

  virtual void Init(int rowindex, int cellindex, ObjectHandle root, ObjectHandle item);
  void UpdateRect();
  const engine::Rect& getNewestRect();
  GridCoordinate Coordinate() const { return {RowIndex, CellIndex}; }

  int RowIndex = 0;
  int CellIndex = 0;
  engine::Rect Rect;  // in the world, as last measured
  engine::Rect LocalRect;
  ObjectHandle Root;
  ObjectHandle Item;
  Handle<engine::Image> Image;
};

// A position of the full board behind the backpack.
class DefaultGridItem : public GridItemBase {};

}  // namespace tarnwick
