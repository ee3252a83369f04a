#pragma once

#include "battle/grid/bag_pool_hub.h"
#include "data/records/use_equip_data.h"
#include "ui/battle/prepare/piece_arrangement.h"

namespace tarnwick {

class BaseView;

// Makes the pieces of the preparation screen: new offers, and all that a resumed run had.
class PieceDealer : public Object {
 public:
  using Offers = BagPoolHub::Offers;

  PieceDealer(BaseView& view, PieceArrangement& arrangement);

  // Draws that suit the grid as it is now.
  Offers DrawNormal() const;
  Offers DrawSenior() const;

  // Both save. The first adds to the offers, the second replaces them.
  void InitSelectAreaEquipList(const Offers& currSelectBgPool);
  void RefreshSelectAreaEquipList(const Offers& list);

  // Each skips a saved piece that has no row, or whose cells are not free.
  void RecoryUseEquipData(std::span<const UseEquipData> saved);
  void RecoverySelectEquipData(std::span<const UseEquipData> saved);
  void RecoveryTemporaryStorage(std::span<const UseEquipData> saved);

 private:
  template <class Piece>
  Handle<Piece> Instantiate(const std::string& name, const cfg::bagpool::BagPool& bagPool);
  Handle<GridItem> CreateGridSelectionItem(const cfg::bagpool::BagPool& bagPool);
  // Empty if there is no such merge row.
  Handle<EquipItem> CreateEquipSelectionItem(const cfg::bagpool::BagPool& bagPool, int mergeWeaponId);
  void Offer(const cfg::bagpool::BagPool& bagPool, int mergeWeaponId);
  Handle<EquipItem> CreateOwned(const UseEquipData& saved);
  bool RestoreCells(EquipItem& piece, const UseEquipData& saved) const;

  Handle<BaseView> _view;
  Handle<PieceArrangement> _arrangement;
  PieceStage _stage;
};

}  // namespace tarnwick
