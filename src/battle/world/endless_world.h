#pragma once

#include "battle/world/battle_world.h"

namespace tarnwick {

// A run that only defeat ends. Its last wave repeats for as long as the car lasts.
class EndlessWorld final : public BattleWorld {
 public:
  void GameEnter() override;
  bool IsClearance() const override { return false; }
  void SetDirectPass(int wave) override;

 private:
  void GameStart() override;
  void SaveChapterDataRule(bool isWin) override;
  void InstanceScene() override;
  void AdvanceWave() override;
};

}  // namespace tarnwick
