#pragma once

#include <span>

#include "config/weapon_tables.h"
#include "framework/event_manager.h"
#include "ui/battle/prepare/pieces/equip_grid_item.h"
#include "ui/battle/prepare/pieces/i_grid_rect.h"
#include "ui/battle/prepare/pieces/piece_glide.h"

namespace tarnwick {

class BackpackGrid;
class DragDropItem;
class TemporaryStorage;

// The places of the preparation screen between which pieces move.
struct PieceStage {
  Handle<BackpackGrid> grid;
  ObjectHandle bottomTran;  // the offers
  ObjectHandle dragParent;
  Handle<TemporaryStorage> storage;
};

// What equipment and extra cells have in common: squares that snap to the grid and show whether they fit, a
// way back among the offers, and perhaps a bubble that locks the piece until a video has been watched.
class DraggablePiece : public Component, public IGridRect {
 public:
  static constexpr Color normalColor{1, 1, 1};
  static constexpr Color enterColor = Color::FromBytes(255, 235, 4);  // under a piece that does not fit
  static constexpr Color TrueColor{0, 1, 0};

  ObjectHandle GetRoot() const override { return Host(); }
  Rect GetItemLocalRect() const override;
  Rect GetItemWorldRect() override;

  std::span<EquipGridItem> Squares() { return _squares; }
  // The positions that its squares last snapped to, which for a placed piece are the cells it covers.
  std::vector<GridCoordinate> EquipGridCoordinates() const;

  bool IsHasAd() const { return _adBubble->IsActive(); }
  void HideAdBubble() { SetAdLock(false); }
  // Where a drop that fails takes it.
  void SetNowParent(ObjectHandle parent) { nowParent = parent; }
  PieceGlide& Glide() const { return *_glide; }

  void OnEnable() override;
  void OnDisable() override;

  const cfg::bagpool::BagPool* BagPool = nullptr;
  // Its place among the offers after a drop that fails; below 0 for the one it had.
  Callback<int(DraggablePiece&)> onCheckInsertPos;

 protected:
  // Needs BagPool.
  void InitPiece(const PieceStage& stage, const EquipGridItem::Positions& positions);

  virtual void OnBeginDrag();
  virtual void OnEndDrag() = 0;
  // Whether it fits where its squares last snapped.
  virtual bool CheckIsAllEnter() const = 0;

  bool IsOnDistinctPositions() const;
  // The middle of the positions under it, in the grid's space.
  virtual Vec2 CalculateCenterPos() const;
  // Upright, at that scale, and for now where it is.
  void MoveUnder(ObjectHandle parent, float scale = 1);
  void LandOnGrid();
  void ReturnToOffers();
  void CancleSelectedAll();
  void UnlockByVideo();

  PieceStage _stage;

 private:
  void OnDrag();
  void TintPositions(Color color);
  void SetAdLock(bool locked);
  void RefreshAdIcon(const IEventMessage* = nullptr);

  std::vector<EquipGridItem> _squares;
  std::vector<Handle<Image>> _tinted;
  Handle<DragDropItem> _dragDrop;
  Handle<PieceGlide> _glide;
  ObjectHandle _adBubble;
  Handle<Image> _adBubbleImg;
  ObjectHandle nowParent;
  std::optional<int> _offerIndex;  // if the drag began among the offers
};

}  // namespace tarnwick
