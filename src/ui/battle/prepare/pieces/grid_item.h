#pragma once

#include "ui/battle/prepare/pieces/draggable_piece.h"

namespace tarnwick {

// A piece whose squares become new cells. It fits on locked positions, at least one of which must share a
// side with an unlocked cell.
class GridItem : public DraggablePiece {
 public:
  void Init(const PieceStage& stage);
  GridItemType GetGridItemType() const override { return GridItemType::Grid; }

  // It fitted and lies on the grid; its squares are there to be taken.
  Callback<void(GridItem&)> onUpdateBackpackage;
  Action onDragStart;
  Action onDragEnd;

 private:
  void OnBeginDrag() override;
  void OnEndDrag() override;
  bool CheckIsAllEnter() const override;
  Vec2 CalculateCenterPos() const override;
  bool IsUseGrid(GridCoordinate at) const;
  bool IsHasNear(GridCoordinate at) const;
  void OnClick();

  ObjectHandle _gridUI;
};

}  // namespace tarnwick
