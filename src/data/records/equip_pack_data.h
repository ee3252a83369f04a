/*
 * Holds the pieces of equipment and, in further dictionaries under the same ids, those that are
 * equipped or locked. The dictionaries are handed out by reference, so entries put in or taken out
 * do not pass through Store, as a new capacity does.
 */
#pragma once

#include <string_view>

#include "data/db/base_db.h"
#include "data/records/equip_data.h"
#include "engine/core/ordered_map.h"

namespace tarnwick {

using EquipDic = engine::OrderedMap<int, std::shared_ptr<EquipData>>;

// The player's pieces of equipment, by id.
class EquipPackData : public BaseDB {
 public:
  EquipDic& AllEquipDic() { return _allEquipDic; }
  // EquipData::SetEquiped keeps this in step with the piece's flag; an entry changed here directly
  // leaves the flag as it was.
  EquipDic& EquipedDic() { return _equipedDic; }
  EquipDic& LockDic() { return _lockDic; }

  // How many pieces may be equipped.
  int EquipPackCapacity() const { return _equipPackCapacity; }
  void SetEquipPackCapacity(int value) { Store(_equipPackCapacity, value); }

  static constexpr std::string_view kClassName = "EquipPackData";
  static void Fields(auto field) {
    field("_allEquipDic", &EquipPackData::_allEquipDic);
    field("_equipedDic", &EquipPackData::_equipedDic);
    field("_lockDic", &EquipPackData::_lockDic);
    field("_discardDic", &EquipPackData::_discardDic);
    field("_equipPackCapacity", &EquipPackData::_equipPackCapacity);
  }

 private:
  EquipDic _allEquipDic;
  EquipDic _equipedDic;
  EquipDic _lockDic;
  EquipDic _discardDic;
  int _equipPackCapacity = 0;
};

}  // namespace tarnwick
