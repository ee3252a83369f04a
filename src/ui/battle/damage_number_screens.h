#pragma once

#include "battle/world/battle_screens.h"

namespace tarnwick {

// Shows a battle's floating numbers and nothing else. Screens that open windows build on it.
class DamageNumberScreens : public BattleScreens {
 public:
  void ShowDamage(Vec2 worldPoint, int amount, bool alarming) override;
  void ClearDamageNumbers() override;
};

}  // namespace tarnwick
