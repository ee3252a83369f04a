/*
 * Reports a piece's changes to the pack and keeps the pack's dictionaries in step with its two
 * flags.
 */
#include "data/records/equip_data.h"

#include "data/hubs/equip_hub.h"

namespace tarnwick {

void EquipData::SetLock(bool value) {
  // The id is the key here, so it must be set before either flag.
  ListIf(value, EquipHub::Ins().EquipPackData().LockDic(), _equipID);
  Store(_lock, value);
}

void EquipData::SetEquiped(bool value) {
  ListIf(value, EquipHub::Ins().EquipPackData().EquipedDic(), _equipID);
  Store(_equiped, value);
}

void EquipData::OnStored() { OnChangeProperty(&EquipHub::Ins().EquipPackData(), false); }

}  // namespace tarnwick
