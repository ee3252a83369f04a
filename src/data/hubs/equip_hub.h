#pragma once

#include "config/weapon_tables.h"
#include "data/records/equip_pack_data.h"
#include "engine/core/event_bus.h"
#include "framework/singleton.h"

namespace tarnwick {

// The player's equipment: one piece for each family of weapons, known by the weapon row of its level. Pieces
// unlock and slots open as chapters are passed. A request that cannot be met is logged and changes nothing.
class EquipHub : public BaseSingleton<EquipHub> {
 public:
  tarnwick::EquipPackData& EquipPackData();
  // Brings the slots and the locks up to date with the current chapter. With `init`, also equips what is
  // unlocked.
  void InitEquipData(bool init);

  // Never null: a piece is made, locked, on first use.
  std::shared_ptr<EquipData> GetEquipData(int equipID);
  const cfg::weapon::Weapon* GetEquipTb(int equipID) const;

  // What a battle may use: the equipped pieces and the money piece.
  std::vector<int> GetCurrEquip();
  EquipDic& GetCurrEquipDic() { return EquipPackData().EquipedDic(); }
  bool IsEquipFull();
  bool IsEquipedFill() { return IsEquipFull(); }
  void AddEquipPackCapacity();

  void UnLockEquip(int equipID) { SetLock(equipID, false); }
  void LockEquip(int equipID) { SetLock(equipID, true); }
  void Equiped(int equipID);
  void UnloadEquip(int equipID);
  // Exchanges an equipped piece and one that is not.
  void SwapEquip(int equipID_1, int equipID_2);
  void AutoEquip();

  bool IsCanUpgrade(int equipID);
  // Pays, and puts the next level in the piece's place; without the means, shows where to get them.
  void UpgradeEquip(int equipID);

  // Lowest quality first; equal ones keep their order.
  EquipDic& SortByQuality(EquipDic& pieces) const;

 protected:
  void OnInit() override;

 private:
  void OnPassLevel() { InitEquipData(false); }
  void SetLock(int equipID, bool isLocked);
  bool RefuseIfLocked(int equipID);
  bool RefuseIfFull();
  bool RefuseUpgrade(int equipID);
  int FirstOfFamily(int family);
  int HighestOfFamily(int family);
  void RemoveStalePieces();

  std::shared_ptr<tarnwick::EquipPackData> _equipPackData;
  EventGroup _eventGroup;
};

}  // namespace tarnwick
