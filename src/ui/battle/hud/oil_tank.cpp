#include "ui/battle/hud/oil_tank.h"

#include <algorithm>

#include "battle/entity/player_entity.h"
#include "shell/global_config.h"

namespace tarnwick {
namespace {

int MaxOilCount() { return GlobalConfig::ValueOf(121); }

}  // namespace

void OilTank::Fit(const PlayerEntity& car) {
  _gain = car.GetOilRecoveryCount();
  _price = static_cast<float>(car.GetUseOilCount());
  _coolDown = car.GetBigMoveCd();
}

void OilTank::Start(float oil, bool isUnlocked, double now) {
  _oil = oil;
  _isUnlocked = isUnlocked;
  _gainedAt = now;
}

bool OilTank::Recover(double now) {
  if (!_isUnlocked || now - _gainedAt <= kRecoveryInterval) return false;
  _gainedAt = now;
  Add(_gain);
  return true;
}

void OilTank::Add(float amount) { _oil = std::min(_oil + amount, static_cast<float>(MaxOilCount())); }

void OilTank::Spend(double now) {
  _oil -= _price;
  _firedAt = now;
}

}  // namespace tarnwick
