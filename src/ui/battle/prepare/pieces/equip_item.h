#pragma once

#include <array>

#include "ui/battle/prepare/pieces/draggable_piece.h"

namespace engine {
class Text;
}

namespace tarnwick {

// A piece of equipment at one merge level. It judges each drop (into storage, onto its equal, onto unlocked
// cells, or back among the offers), moves itself there and reports through its callbacks.
class EquipItem : public DraggablePiece {
 public:
  static constexpr int kTopLevel = 4;

  void Init(const PieceStage& stage);
  GridItemType GetGridItemType() const override { return GridItemType::Equip; }

  const cfg::weaponmerge::WeaponMerge& WeaponMerge() const { return *weaponMerge; }
  // Also shows that row's picture and level.
  void SetWeaponMerge(const cfg::weaponmerge::WeaponMerge& row);
  // Whether the two are different pieces that would make the next level.
  bool CanMergeWith(const EquipItem& other) const;
  bool Covers(GridCoordinate cell) const;
  void SetArrowActive(bool active) { _arrow->SetActive(active); }

  // Back among the offers, as the last of them.
  void SetInitPosition() { MoveUnder(_stage.bottomTran); }
  void SetTemporaryStoragePosition();

  // Once for each cell that it is about to cover.
  Callback<void(EquipItem&, GridCoordinate)> onBackToBottom;
  // At each drop while the storage is open: whether it was dropped there.
  Callback<void(EquipItem&, bool)> onUpdateTemporaryStorage;
  Callback<void(EquipItem&)> onSelfBackToBottom;
  Callback<Handle<EquipItem>(EquipItem&)> onCheckEquipMerge;
  Callback<void(EquipItem&)> onUseEquip;
  // It is to be merged into the second, and may be destroyed for that.
  Callback<void(EquipItem&, EquipItem&)> onEquipMerge;
  Callback<void(EquipItem&)> onStartDrag;
  Action onEndDrag;

 private:
  static constexpr int kShapeSize = 3;
  using Shape = std::array<std::array<bool, kShapeSize>, kShapeSize>;

  void OnBeginDrag() override;
  void OnEndDrag() override;
  bool CheckIsAllEnter() const override { return IsOnDistinctPositions() && CheckShape(); }
  bool CheckShape() const;
  bool TryToStore();
  void Place();
  void OnClick();
  void SetLevel(int level);
  void SetIcon();

  Shape gridShape{};
  const cfg::weaponmerge::WeaponMerge* weaponMerge = nullptr;
  Handle<Image> _image;
  ObjectHandle _level;
  ObjectHandle _arrow;
  Handle<Text> _levelText;
};

}  // namespace tarnwick
