#pragma once

#include <vector>
#include "framework/prelude.h"

namespace tarnwick {

inline Vec2 SecondOrderBezier(Vec2 p0, Vec2 p1, Vec2 p2, float t) { return Lerp(Lerp(p0, p1, t), Lerp(p1, p2, t), t); }

// The path of a lob that bends toward a world height midway. It stops 2% short of its target.
inline std::vector<Vec2> ArcPoints(Vec2 start, float height, Vec2 target) {
  constexpr int kPoints = 50;
  const Vec2 bend{(start.x + target.x) / 2, height};
  std::vector<Vec2> points(kPoints);
  for (int i = 0; i < kPoints; ++i) points[i] = SecondOrderBezier(start, bend, target, static_cast<float>(i) / kPoints);
  return points;
}

}  // namespace tarnwick
