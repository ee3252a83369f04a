/*
 * Keeps the oil's arithmetic apart from any widget: the car supplies the rates, the settings the
 * cap, and callers pass in the time.
 */
#include "ui/battle/hud/oil_tank.h"

#include <algorithm>

#include "battle/entity/player_entity.h"
#include "shell/global_config.h"

namespace tarnwick {
namespace {

constexpr int kOilCapRow = 121;  // of the global settings

}  // namespace

void OilTank::Fit(const PlayerEntity& car) {
  oilRecoveryCount = car.GetOilRecoveryCount();
  useOilCount = static_cast<float>(car.GetUseOilCount());
  bigMoveCD = car.GetBigMoveCd();
}

void OilTank::Start(float oil, bool isUnlocked, double now) {
  oilCount = oil;
  isUnLockBigMove = isUnlocked;
  maxOilCount = GlobalConfig::ValueOf(kOilCapRow);
  currOilRecoveryTime = now;
}

bool OilTank::Recover(double now) {
  // A late call brings one gain, not several: after a gain at 4, a call at 7.5 adds once and the
  // next waits until past 8.5.
  if (!isUnLockBigMove || now - currOilRecoveryTime <= kRecoveryInterval) return false;
  currOilRecoveryTime = now;
  Add(oilRecoveryCount);
  return true;
}

void OilTank::Add(float amount) { oilCount = std::min(oilCount + amount, static_cast<float>(maxOilCount)); }

void OilTank::Spend(double now) {
  oilCount -= useOilCount;
  currentBigMoveTime = now;
}

}  // namespace tarnwick
