#pragma once

#include <string_view>

#include "engine/core/math.h"

namespace engine {

// Reads a size in pixels such as "540x960". Throws std::invalid_argument for anything else.
Vec2 ParseScreenSize(std::string_view text);

// The largest rectangle of that shape in the middle of an area, in whole pixels.
Rect FitInside(Vec2 shape, Vec2 area);

}  // namespace engine
