/*
 * Authoring tools that build a grid of squares by cloning a template item. GridTool works out each
 * cell's place from size, gap and count, and can fill the whole block. GeneralBagCarGrid clones
 * only the cells marked 1 in its matrix, registers them in gridBgArray and then frames their outer
 * sides. LocalToWorldPoint stands apart: it drops markers for a centre and four corners and keeps
 * the rectangle they span.
 */
#include "ui/battle/prepare/authoring/grid_tools.h"

#include "engine/core/log.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/fields.h"
#include "framework/extensions/scene_object_extension.h"
#include "shell/res_manager.h"

namespace tarnwick {
namespace {

// Hands the position back, so that a caller can mark a point and keep it in one step.
Vec2 Mark(const char* name, Vec2 position) {
  constexpr float kMarkerScale = 0.1f;
  const ObjectHandle marker = SceneObject::Create(name);
  marker->SetPosition(position);
  marker->SetLocalScale(kMarkerScale);
  marker->Add<SpriteRenderer>()->sprite = ResManager::Ins().LoadSprite("Atlas/CommonAtlas", "round");
  return position;
}

}  // namespace

REGISTER_COMPONENT(BackpackageCreate);
REGISTER_COMPONENT(BackpackageCreate3D);
REGISTER_COMPONENT(BackpackageTemplate);
REGISTER_COMPONENT(BackpackageTemplate3D);
REGISTER_COMPONENT(GeneralBagCarGrid);
REGISTER_COMPONENT(LocalToWorldPoint);

void GridTool::Describe(Fields& fields) {
  fields("gridWidth", gridWidth);
  fields("gridHeight", gridHeight);
  fields("gridScale", gridScale);
  fields("rows", rows);
  fields("cells", cells);
  fields("cellIndexOffset", cellIndexOffset);
  fields("gridItem", gridItem);
  fields("offset", offset);
}

void GridTool::UseWorldUnits() { gridWidth = gridHeight = 2; }

void GridTool::LayOutFullBlock() {
  for (int row = 0; row < rows; ++row) {
    // The clones become siblings of the template.
    for (int cell = 0; cell < cells; ++cell) CreateCell({row, cell}, gridItem->Parent());
  }
}

ObjectHandle GridTool::CreateCell(GridCoordinate at, ObjectHandle parent) const {
  const Vec2 pitch = Vec2(gridWidth, gridHeight) + offset;
  // The last cell has no gap after it. With width 100, gap 10 and 3 cells, the pitch is 110 and
  // the block 320 wide, so the centres fall at -110, 0 and 110, balanced around the parent's
  // origin.
  const float blockWidth = pitch.x * static_cast<float>(cells) - offset.x;
  const int halfWidth = gridWidth / 2;  // whole units, as the editor lays the squares out
  const Vec2 first{static_cast<float>(halfWidth) - blockWidth / 2, FirstY()};

  const ObjectHandle copy = gridItem->Clone(parent);
  // Only the name carries the offset: with an offset of 2, the first cell is named as cell 2 but
  // still stands in the first place.
  copy->name = GridItemName({at.rowIndex, cellIndexOffset + at.cellIndex});
  copy->SetLocalScale(1);
  copy->SetActive(true);
  Fit(*copy, first + pitch * Vec2(at.cellIndex, at.rowIndex));
  return copy;
}

void GridTool::Fit(SceneObject& cell, Vec2 position) const {
  cell.SetLocalPosition(position);
  cell.Require("bg")->SetLocalScale(static_cast<float>(gridScale));
}

// The canvas counterpart of Fit: it gives the cell and its background a size, where Fit scales the
// background.
void GridTool::FitOnCanvas(SceneObject& cell, Vec2 position) const {
  cell.SetAnchoredPosition(position);
  cell.SetSizeDelta({gridWidth, gridHeight});
  cell.Require("bg")->SetSizeDelta({gridWidth, gridHeight});
}

void GeneralBagCarGrid::Describe(Fields& fields) {
  GridTool::Describe(fields);
  fields("gridTempParent", gridTempParent);
  fields("gridParent", gridParent);
  for (int row = 0; row < kGridRows; ++row) fields("row" + std::to_string(row), gridMartix[row]);
}

bool GeneralBagCarGrid::IsPresent(GridCoordinate at) const {
  const std::vector<int>& row = gridMartix[at.rowIndex];
  // A matrix row may be shorter or longer than the cell count, and what lies past either is
  // absent: with 5 cells and a row of 1, 0, 1, only cells 0 and 2 are present.
  return at.rowIndex < rows && at.cellIndex < std::min<int>(cells, row.size()) && row[at.cellIndex] == 1;
}

void GeneralBagCarGrid::PressButton() {
  // Emptied first, so that a second press does not keep cells of the earlier layout.
  gridBgArray = {};
  const ObjectHandle grid = SceneObject::Create("Grid", gridTempParent);
  for (const GridCoordinate at : kGridPositions) {
    if (!IsPresent(at)) continue;
    const ObjectHandle cell = CreateCell(at, grid);
    // Read back from the name because that index includes cellIndexOffset, so the cell is
    // registered under the shifted index and not under its place in the matrix.
    const GridCoordinate named = ParseGridItemName(cell->name).value();
    LogInfo(Format("Itemname{0}-{1}", named.rowIndex, named.cellIndex));
    gridBgArray.Create(named).Init(named.rowIndex, named.cellIndex, cell, cell->Require("bg"));
  }
  SceneObject_Extension::ResetParent(grid, gridParent);
  // Needs a second pass: whether a side is an outer one depends on the neighbours, which must all
  // be registered by then.
  for (const GridCoordinate at : kGridPositions) {
    if (UseGridItem* cell = gridBgArray.At(at)) cell->FrameOuterSides(gridBgArray);
  }
}

void LocalToWorldPoint::Describe(Fields& fields) { fields("target", target); }

// The tool's "top" is the side of lesser y.
void LocalToWorldPoint::PressButton() {
  const Rect local = Rect::Around(target->LocalPosition(), target->SizeDelta());
  Mark("center", target->ToWorld(local.Center()));
  const Vec2 leftTop = Mark("leftTop", target->ToWorld(local.min));
  const Vec2 rightTop = Mark("rightTop", target->ToWorld({local.max.x, local.min.y}));
  const Vec2 leftBottom = Mark("leftBottom", target->ToWorld({local.min.x, local.max.y}));
  Mark("rightBottom", target->ToWorld(local.max));
  // Takes the right edge from one corner and the far y from another, which describes the target
  // only while its sides run along the world axes.
  _rect = {leftTop, {rightTop.x, leftBottom.y}};
}

}  // namespace tarnwick
