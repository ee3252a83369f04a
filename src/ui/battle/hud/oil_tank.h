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
  // Begins a run with that much oil; the next gain is a second from `now`.
  void Start(float oil, bool isUnlocked, double now);

  // Adds a gain if one is due at `now`; true if it did.
  bool Recover(double now);
  void Add(float amount);
  void Spend(double now);

  bool CanAfford() const { return _oil >= _price; }
  bool IsReady(double now) const { return _isUnlocked && now - _firedAt > _coolDown && CanAfford(); }
  bool IsUnlocked() const { return _isUnlocked; }
  float Oil() const { return _oil; }
  float Price() const { return _price; }

 private:
  static constexpr double kRecoveryInterval = 1;

  bool _isUnlocked = false;
  float _oil = 0;
  float _gain = 0;
  float _price = 0;
  double _coolDown = 0;
  double _gainedAt = 0;
  double _firedAt = -std::numeric_limits<double>::infinity();
};

}  // namespace tarnwick
