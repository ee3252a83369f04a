/*
 * Small helpers for directions and rotation; mind the units, as one takes radians and another
 * degrees.
 */
#pragma once

#include "framework/prelude.h"

// Turning vectors, always anticlockwise.
namespace tarnwick::VectorTool {

inline Vec2 Get2DirByAngle(float radians) { return {std::cos(radians), std::sin(radians)}; }

inline Vec2 Get2DVectical(Vec2 vector, bool isNormalized) {
  // A quarter turn: (3, 1) becomes (-1, 3), of equal length.
  const Vec2 perpendicular(-vector.y, vector.x);
  return isNormalized ? Normalized(perpendicular) : perpendicular;
}

inline Vec2 OffsetAngle(Vec2 vec, float degrees) { return Rotated(vec, degrees); }

}  // namespace tarnwick::VectorTool
