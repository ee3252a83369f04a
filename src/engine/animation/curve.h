#pragma once

#include <vector>

#include "engine/animation/easing.h"

namespace engine {

// One number over the course of an animation, from fraction 0 to 1: either keys or a repeating shape.
struct Curve {
  enum class Shape { Keys, Wave, Hop };

  struct Key {
    float at;
    float value;
    Easing easing = Easing::InOutSine;  // on the way to this key
  };

  float At(float fraction) const;

  Shape shape = Shape::Keys;
  std::vector<Key> keys;  // in order; the first is at 0
  float middle = 0;
  float amplitude = 0;
  float cycles = 1;
  float lag = 0;  // in cycles
};

}  // namespace engine
