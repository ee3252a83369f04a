#pragma once

#include "battle/grid/grid_item_base.h"

namespace tarnwick {

// An unlocked cell, on the preparation screen or on the car, with two inner lines and an outline on each
// side.
class UseGridItem : public GridItemBase {
 public:
  enum class FrameDirection { left, right, top, bottom };

  void Init(int rowindex, int cellindex, ObjectHandle root, ObjectHandle item) override;

  void ShowFrame(FrameDirection direction);
  void HideFrame();
  void ShowInLine();
  // Outlines exactly the sides that have no unlocked neighbour.
  void FrameOuterSides(const GridArray<UseGridItem>& grid);

  // These keep the world pose. They let a screen draw all outlines over all lines over all cells.
  void SetGridParent(ObjectHandle parent) { Root->SetParent(parent); }
  void SetHorInLineParent(ObjectHandle parent) { InhorizontalLine->SetParent(parent); }
  void SetVertInLineParent(ObjectHandle parent) { InVerticalLine->SetParent(parent); }
  void SetOutLineParent(ObjectHandle parent);

  ObjectHandle TopTran() const { return m_OutTopFrame; }
  ObjectHandle RightTran() const { return m_OutRightFrame; }

 private:
  std::array<ObjectHandle, 4> Frames() const {
    return {m_OutLeftFrame, m_OutRightFrame, m_OutTopFrame, m_OutBottomFrame};
  }

  ObjectHandle InhorizontalLine;
  ObjectHandle InVerticalLine;
  ObjectHandle m_OutLeftFrame;
  ObjectHandle m_OutRightFrame;
  ObjectHandle m_OutTopFrame;
  ObjectHandle m_OutBottomFrame;
};

}  // namespace tarnwick
