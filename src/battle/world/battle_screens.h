#pragma once

#include <memory>

#include "engine/scene/scene_object.h"
#include "framework/prelude.h"

namespace tarnwick {

// What a battle world shows, without knowing the windows that show it. This class shows nothing: the shell
// installs one that opens the windows, and a test may install its own.
class BattleScreens {
 public:
  // Whether the revive was taken and, if so, how: 0 in place, anything else back to the grid.
  using ReviveAnswer = Callback<void(bool state, int adType)>;

  virtual ~BattleScreens() = default;

  virtual void ShowLoading() {}
  virtual void HideLoading() {}
  // The preparation screen gives way to the HUD.
  virtual void ShowFight() {}
  // A piece's details close, and the top bar and the preparation screen come back.
  virtual void ShowPreparation() {}
  virtual void ShowBossWarning() {}
  virtual void ShowSkillChoice() {}
  virtual void ShowRevive(const ReviveAnswer& /*answer*/) {}
  virtual void ShowSettlement() {}
  // A number that floats up from a point of the battlefield; `alarming` for critical hits and hits on the
  // car.
  virtual void ShowDamage(Vec2 /*worldPoint*/, int /*amount*/, bool /*alarming*/) {}
  virtual void ClearDamageNumbers() {}
};

BattleScreens& Screens();
void InstallScreens(std::shared_ptr<BattleScreens> screens);

}  // namespace tarnwick
