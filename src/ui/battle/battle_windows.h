#pragma once

#include "ui/battle/damage_number_screens.h"

namespace tarnwick {

// Opens the game's windows for a battle world.
class BattleWindows final : public DamageNumberScreens {
 public:
  void ShowLoading() override;
  void HideLoading() override;
  void ShowFight() override;
  void ShowPreparation() override;
  void ShowBossWarning() override;
  void ShowSkillChoice() override;
  void ShowRevive(const ReviveAnswer& answer) override;
  void ShowSettlement() override;
};

}  // namespace tarnwick
