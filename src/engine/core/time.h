#pragma once

#include <cstdint>

#include "engine/core/runtime.h"

namespace engine {

// Game time, in seconds since the run began. Scaled time stands still at time scale 0; unscaled time goes on.
class Time {
 public:
  static constexpr float kFixedStep = 0.02f;
  static constexpr float kLongestFrame = 1.f / 3;

  // The scaled length of this frame; inside a fixed step, the fixed step.
  static float Delta() { return Get()._inFixedStep ? kFixedStep : Get()._delta; }
  static float UnscaledDelta() { return Get()._unscaledDelta; }
  static double Now() { return Get()._now; }
  static double UnscaledNow() { return Get()._unscaledNow; }
  static int64_t Frame() { return Get()._frame; }
  static float Scale() { return Get()._scale; }
  // Takes effect from the next frame.
  static void SetScale(float scale) { Get()._scale = std::max(scale, 0.f); }

 private:
  friend class Runtime;

  static Time& Get() { return Service<Time>(); }

  void BeginFrame(float seconds) {
    ++_frame;
    _unscaledDelta = std::clamp(seconds, 0.f, kLongestFrame);
    _delta = _unscaledDelta * _scale;
    _unscaledNow += _unscaledDelta;
    _now += _delta;
  }

  bool NextFixedStep() {
    _inFixedStep = _fixedNow + kFixedStep <= _now;
    if (_inFixedStep) _fixedNow += kFixedStep;
    return _inFixedStep;
  }

  int64_t _frame = 0;
  double _now = 0;
  double _unscaledNow = 0;
  double _fixedNow = 0;
  float _delta = 0;
  float _unscaledDelta = 0;
  float _scale = 1;
  bool _inFixedStep = false;
};

}  // namespace engine
