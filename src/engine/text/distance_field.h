#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "engine/core/math.h"

namespace engine {

struct Segment {
  Vec2 from;
  Vec2 to;
};

// For each texel, row by row, its distance from a closed outline given in texels: 0 at `reach` or more
// outside it, half of 255 on it and 255 at `reach` inside.
std::vector<uint8_t> MakeDistanceField(std::span<const Segment> outline, int width, int height, float reach);

}  // namespace engine
