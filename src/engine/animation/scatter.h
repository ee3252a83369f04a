#pragma once

#include <cstdint>

#include "engine/core/math.h"

namespace engine {

// Cheap chance for effects. It is apart from Random, so that what is shown never changes what happens.
class Scatter {
 public:
  explicit Scatter(uint32_t seed) : _state(seed * 0x85EBCA6Bu) {}

  // From 0 up to 1.
  float Unit() {
    uint32_t bits = _state += 0x9E3779B9u;
    bits = (bits ^ bits >> 16) * 0x7FEB352Du;
    bits = (bits ^ bits >> 15) * 0x846CA68Bu;
    return static_cast<float>(bits >> 8) / (1 << 24);
  }
  // From -1 up to 1.
  float Signed() { return Unit() * 2 - 1; }
  float Within(Vec2 range) { return Lerp(range.x, range.y, Unit()); }
  // A point of a box around the origin.
  Vec2 Inside(Vec2 size) { return Vec2{Signed(), Signed()} * size / 2.f; }

 private:
  uint32_t _state;
};

}  // namespace engine
