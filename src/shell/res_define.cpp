/*
 * Maps a car's id to the name of its rig.
 */
#include "shell/res_define.h"

#include <array>

#include "data/hubs/garage_hub.h"
#include "framework/enums.h"

namespace tarnwick::ResNameDefine {

std::string GetTank(int carId) {
  constexpr std::array kNames = {TANK1, TANK2, TANK3, TANK4, TANK5, TANK6};
  constexpr int kFirst = static_cast<int>(TankType::Tank1);
  // The lower bound is tested first, so the index is never negative; kFirst + 5 gives TANK6,
  // kFirst + 6 the empty string.
  return carId >= kFirst && carId - kFirst < std::ssize(kNames) ? kNames[carId - kFirst] : "";
}

std::string GetTank() { return GetTank(GarageHub::Ins().GetCurrPlayCarID()); }

}  // namespace tarnwick::ResNameDefine
