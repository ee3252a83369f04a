#pragma once

#include "battle/grid/grid.h"
#include "battle/grid/use_grid_item.h"
#include "framework/library/authoring_tool.h"

namespace tarnwick {

// Lays out a block of copies of `gridItem`, named as the backpack's cells are. Each press makes another
// block.
class GridTool : public AuthoringTool {
 public:
  std::string_view ButtonLabel() const override { return "初始化格子Max"; }
  void PressButton() override { LayOutFullBlock(); }
  void LayOutFullBlock();
  void Describe(Fields& fields) override;

  int gridWidth = 100;
  int gridHeight = 100;
  int gridScale = 1;
  int rows = kGridRows;
  int cells = kGridCells;
  int cellIndexOffset = 0;  // added to the cell's number in its name
  ObjectHandle gridItem;
  Vec2 offset{};  // the gaps between cells and between rows

 protected:
  // By default the block stands on the origin. Half a square is taken in whole units, as across the rows.
  virtual float FirstY() const {
    const int halfHeight = gridHeight / 2;
    return static_cast<float>(halfHeight);
  }
  float CenteredFirstY() const { return -(static_cast<float>(gridHeight * rows) / 2 - GridTool::FirstY()); }

  // A cell of the world has its picture scaled; one of a canvas is sized instead.
  virtual void Fit(SceneObject& cell, Vec2 position) const;
  void FitOnCanvas(SceneObject& cell, Vec2 position) const;

  ObjectHandle CreateCell(GridCoordinate at, ObjectHandle parent) const;
  void UseWorldUnits();
};

class BackpackageCreate3D : public GridTool {};

class BackpackageCreate : public GridTool {
  void Fit(SceneObject& cell, Vec2 position) const override { FitOnCanvas(cell, position); }
};

// The two for a piece's squares centre their block on the origin, leaving out the gaps between its rows.
class BackpackageTemplate : public BackpackageCreate {
  float FirstY() const override { return CenteredFirstY(); }
};

class BackpackageTemplate3D : public GridTool {
 public:
  BackpackageTemplate3D() { UseWorldUnits(); }

 private:
  float FirstY() const override { return CenteredFirstY(); }
  void Fit(SceneObject& cell, Vec2 position) const override { cell.SetLocalPosition(position); }
};

// Builds a car's framed rack from a mask, given as the fields row0 (at the bottom) to row6.
class GeneralBagCarGrid : public GridTool {
 public:
  GeneralBagCarGrid() { UseWorldUnits(); }

  void PressButton() override;
  void Describe(Fields& fields) override;

  ObjectHandle gridTempParent;  // where the rack is put together
  ObjectHandle gridParent;      // and where it goes
  std::array<std::vector<int>, kGridRows> gridMartix;
  GridArray<UseGridItem> gridBgArray;

 private:
  bool IsPresent(GridCoordinate at) const;
};

// Marks the centre and the corners of a rectangle in the world, and measures it.
class LocalToWorldPoint : public AuthoringTool {
 public:
  std::string_view ButtonLabel() const override { return "本地转到世界"; }
  void PressButton() override;
  void Describe(Fields& fields) override;

  // As of the last press.
  const Rect& Measured() const { return _rect; }

  ObjectHandle target;

 private:
  Rect _rect;
};

}  // namespace tarnwick
