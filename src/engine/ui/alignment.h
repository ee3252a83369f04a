#pragma once

#include "engine/core/enum_names.h"
#include "engine/core/math.h"

namespace engine {

// Where something smaller sits in a rectangle.
enum class Alignment { TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight };
ENUM_NAMES(Alignment, TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight)

// As a pivot: (0, 0) is the bottom left.
inline Vec2 PivotOf(Alignment alignment) {
  const int index = static_cast<int>(alignment);
  return Vec2(index % 3, 2 - index / 3) / 2.f;
}

inline Rect Aligned(Vec2 size, const Rect& area, Vec2 pivot) {
  const Vec2 min = area.min + (area.Size() - size) * pivot;
  return {min, min + size};
}

}  // namespace engine
