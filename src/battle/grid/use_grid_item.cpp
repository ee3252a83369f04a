/*
 * Switches a cell's outline and inner lines on and off. Init finds these parts by their paths
 * below the cell's object, and FrameOuterSides then picks the sides to outline from the cells
 * around it.
 */
#include "battle/grid/use_grid_item.h"

namespace tarnwick {

void UseGridItem::Init(int rowindex, int cellindex, ObjectHandle root, ObjectHandle item) {
  GridItemBase::Init(rowindex, cellindex, root, item);
  InhorizontalLine = item->Require("in_hor");
  InVerticalLine = item->Require("in_vert");
  m_OutLeftFrame = item->Require("out/out_left");
  m_OutRightFrame = item->Require("out/out_right");
  m_OutTopFrame = item->Require("out/out_top");
  m_OutBottomFrame = item->Require("out/out_bottom");
  HideFrame();
}

void UseGridItem::ShowFrame(FrameDirection direction) {
  Frames()[static_cast<size_t>(direction)]->SetActive(true);
  // Any outlined side brings the inner lines with it; HideFrame leaves them on.
  ShowInLine();
}

void UseGridItem::HideFrame() {
  for (const ObjectHandle frame : Frames()) frame->SetActive(false);
}

void UseGridItem::ShowInLine() {
  InhorizontalLine->SetActive(true);
  InVerticalLine->SetActive(true);
}

void UseGridItem::FrameOuterSides(const GridArray<UseGridItem>& grid) {
  // ShowFrame only adds sides, so old ones must go first.
  HideFrame();
  const auto [left, right, below, above] = Coordinate().Neighbours();
  // At gives null off the grid too, so a cell in column 0 gets its left outline.
  if (!grid.At(left)) ShowFrame(FrameDirection::left);
  if (!grid.At(right)) ShowFrame(FrameDirection::right);
  if (!grid.At(below)) ShowFrame(FrameDirection::bottom);
  if (!grid.At(above)) ShowFrame(FrameDirection::top);
}

void UseGridItem::SetOutLineParent(ObjectHandle parent) {
  for (const ObjectHandle frame : Frames()) frame->SetParent(parent);
}

}  // namespace tarnwick
