#pragma once

#include <limits>

namespace tarnwick {

class PlayerEntity;

// The oil that the car's ultimate burns. While the ultimate is unlocked, the first moment more than a second
// after the last gain adds the car's gain, up to the settings' cap; firing costs the car's price and starts
// its cool-down. Times are in seconds of the game's clock. The HUD shows it, and the scripted player's
// contests keep one by the same rules when they play without windows.
class OilTank {
 public:
  // Takes the car's gain, price and cool-down.
  void Fit(const PlayerEntity& car);
  // Begins a run with that much oil and the settings' cap; the next gain is a second from `now`.
  void Start(float oil, bool isUnlocked, double now);

  // Adds a gain if one is due at `now`; true if it did.
  bool Recover(double now);
  void Add(float amount);
  void Spend(double now);

  bool CanAfford() const { return oilCount >= useOilCount; }
  bool IsReady(double now) const {
    return isUnLockBigMove && now - currentBigMoveTime > bigMoveCD && CanAfford();
  }
  bool IsUnlocked() const { return isUnLockBigMove; }
  float Oil() const { return oilCount; }
  float Price() const { return useOilCount; }

 private:
  static constexpr double kRecoveryInterval = 1;

  bool isUnLockBigMove = false;
  float oilCount = 0;
  float oilRecoveryCount = 0;
  float useOilCount = 0;
  double bigMoveCD = 0;
  double currOilRecoveryTime = 0;
  int maxOilCount = 0;
  double currentBigMoveTime = -std::numeric_limits<double>::infinity();
};

}  // namespace tarnwick
