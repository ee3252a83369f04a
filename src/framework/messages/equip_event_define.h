#pragma once

#include <memory>

#include "engine/core/event_bus.h"
#include "framework/prelude.h"

namespace tarnwick {

class EquipData;

// Changes to the equipment pieces that the player owns.
struct EquipEventDefine {
  struct ShowEquipInfo : Message<ShowEquipInfo> {};
  struct UpdateEquip : Message<UpdateEquip> {};
  struct EquipLevelUp : Message<EquipLevelUp, std::shared_ptr<EquipData>> {
    std::shared_ptr<tarnwick::EquipData> EquipData;
  };
  // Every slot is taken: the player is to choose the piece that this one replaces.
  struct SwapEquip : Message<SwapEquip, std::shared_ptr<EquipData>> {
    std::shared_ptr<tarnwick::EquipData> EquipData;
  };
  struct SwapEquipOver : Message<SwapEquipOver> {};
};

}  // namespace tarnwick
