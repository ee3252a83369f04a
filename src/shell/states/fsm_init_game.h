#pragma once

#include "engine/core/state_machine.h"

namespace tarnwick {

// Builds every service of the game within one frame, then goes home or, for a new player, into battle.
class FsmInitGame : public engine::StateNode {
 public:
  void OnEnter() override;

 private:
  static void InitManagers();
  static void InitAtlas();
  static void InitTableData();
};

}  // namespace tarnwick
