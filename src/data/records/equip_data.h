#pragma once

#include <algorithm>
#include <string_view>

#include "data/db/base_db.h"

namespace tarnwick {

// One piece of equipment at one level; an upgrade replaces it. It is stored under a key of its own and inside
// the pack, whose copy is the one that counts.
class EquipData : public BaseDB {
 public:
  // Its row in the weapon table.
  int EquipID() const { return _equipID; }
  void SetEquipID(int value) { Store(_equipID, std::max(value, 0)); }

  // Setting either flag also enters the piece in the pack's matching dictionary, or takes it out.
  bool Lock() const { return _lock; }
  void SetLock(bool value);
  bool Equiped() const { return _equiped; }
  void SetEquiped(bool value);

  static constexpr std::string_view kClassName = "EquipData";
  static void Fields(auto field) {
    field("_equipID", &EquipData::_equipID);
    field("_lock", &EquipData::_lock);
    field("_equiped", &EquipData::_equiped);
  }

 private:
  void OnStored() override;

  int _equipID = 0;
  bool _lock = true;
  bool _equiped = false;
};

}  // namespace tarnwick
