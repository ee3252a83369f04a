#pragma once

#include "engine/scene/scene_object.h"
#include "framework/prelude.h"

namespace tarnwick {

// The weapons' rows of the sound table.
enum class WeaponSound {
  GunShot = 101,
  CannonShot = 102,
  Flame = 103,
  RocketLaunch = 104,
  BallThrow = 105,
  CannonWindUp = 106,
  LaserLoop = 107,
  ShieldThrow = 108,
  Zap = 109,
  ShellBurst = 110,
};

void PlayWeaponSound(WeaponSound sound);

// A looping sound. Its holder stops it when it is disabled, for the loop lives outside the battle scene.
class WeaponLoop {
 public:
  // Does nothing while it plays.
  void Start(WeaponSound sound);
  void Stop();
  // Slows down and falls silent with the game.
  void FollowTimeScale() const;

 private:
  ObjectHandle _effectAudioGO;
};

}  // namespace tarnwick
