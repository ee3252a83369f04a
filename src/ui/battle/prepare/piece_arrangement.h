#pragma once

#include "ui/battle/prepare/pieces/equip_item.h"
#include "ui/battle/prepare/pieces/grid_item.h"

namespace tarnwick {

// Where every piece of the preparation screen is: on offer, on the car or in storage, and never two of these.
// It hears the pieces' drops, merges equals, and saves each change in the run's record.
class PieceArrangement : public Object {
 public:
  using Pieces = std::vector<Handle<DraggablePiece>>;
  using Equips = std::vector<Handle<EquipItem>>;

  // `selectWeaponArea` holds the corner markers of the area in which a drop reorders the offers.
  PieceArrangement(const PieceStage& stage, ObjectHandle selectWeaponArea)
      : _stage(stage), _selectWeaponArea(selectWeaponArea) {}

  const PieceStage& Stage() const { return _stage; }
  const Pieces& Offers() const { return _gridRects; }
  const Equips& Placed() const { return _carUseGridRects; }
  Equips OfferedThenPlaced() const;
  std::vector<PlacedEquip> PlacedValues() const;
  // The placed piece that covers the cell, if any.
  Handle<EquipItem> PieceAt(GridCoordinate cell) const;
  bool IsGridHasEquip(GridCoordinate cell) const { return static_cast<bool>(PieceAt(cell)); }

  void BindEquipItemCallbacks(EquipItem& piece);
  void BindGridItemCallbacks(GridItem& piece);

  // These change the lists alone: they neither move the piece nor save.
  void ListAsOffer(DraggablePiece& piece);
  void ListAsPlaced(EquipItem& piece);
  void ListAsStored(EquipItem& piece);
  // These destroy the offers, and the stored piece.
  void DestroyGridRectRoots();
  void ClearTemporaryStorage();

  void SaveEquipData() const;
  void SaveTemporaryStorage() const;
  // Tells the run and the top bar the car's full health.
  void RefreshPlayerHealth() const;

  // The first piece has just been merged into the second.
  Callback<void(const EquipItem&, const EquipItem&)> onMerged;

 private:
  void Unlist(const DraggablePiece& piece);
  void SaveEquipDataAndRefreshPlayerHealth() const;

  void EquipGrid_OnDragStart(EquipItem& piece);
  void EquipGrid_OnDragEnd();
  Handle<EquipItem> CheckEquipMerge(EquipItem& piece) const;
  void MergeEquip(EquipItem& curr, EquipItem& target);
  void OnUseEquip(EquipItem& piece);
  void BackpackageToBottomArea(EquipItem& piece, GridCoordinate cell);
  void SelfBackpackageToBottomArea(EquipItem& piece);
  void UpdateTemporaryStorage(EquipItem& piece, bool isEnter);
  void OnGridDragStart();
  void OnGridDragEnd();
  void UpdateUseBackpackage(GridItem& piece);
  int CheckInsertPos(DraggablePiece& piece) const;
  bool IsInBottomSelectArea(Vec2 position) const;

  PieceStage _stage;
  ObjectHandle _selectWeaponArea;
  Pieces _gridRects;
  Equips _carUseGridRects;
  Equips _temporaryStorageGridRects;  // at most one
};

}  // namespace tarnwick
