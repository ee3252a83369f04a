#pragma once

#include "framework/prelude.h"

namespace tarnwick {

// Measures the frame rate, afresh about five times a second. Its owner calls Update once a frame.
class FPSCounter {
 public:
  static constexpr float UPDATEINTERVAL = 0.2f;

  void Update() {
    const double now = Time::UnscaledNow();
    if (!std::exchange(_isStart, true)) _lastInterval = now;
    ++_frames;
    if (now <= _lastInterval + UPDATEINTERVAL) return;
    _fps = static_cast<float>(_frames / (now - _lastInterval));
    _ms = 1000 / _fps;
    _frames = 0;
    _lastInterval = now;
  }

  // Both are 0 until the first interval is over.
  int GetFPS() const { return ToInt(std::ceil(_fps)); }
  float GetMS() const { return _ms; }

 private:
  float _ms = 0;
  float _fps = 0;
  int _frames = 0;
  double _lastInterval = 0;
  bool _isStart = false;
};

}  // namespace tarnwick
