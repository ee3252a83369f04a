#pragma once

#include <glm/geometric.hpp>
#include <glm/vec2.hpp>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>
#include <optional>
#include <string_view>

namespace engine {

using Vec2 = glm::vec2;

inline constexpr float kRadiansPerDegree = std::numbers::pi_v<float> / 180;

// Clamps to 0..1; NaN gives 0.
inline float Clamp01(float value) { return value > 0 ? std::min(value, 1.f) : 0; }

template <class T>
T Lerp(const T& from, const T& to, float fraction) {
  return from + (to - from) * fraction;
}

// Truncates toward zero, saturating at the ends of the range; NaN gives 0.
inline int ToInt(double value) {
  return std::isnan(value) ? 0 : static_cast<int>(std::clamp<double>(value, INT32_MIN, INT32_MAX));
}

inline float Length(Vec2 vector) { return glm::length(vector); }
inline float Distance(Vec2 a, Vec2 b) { return glm::distance(a, b); }
// The vector at length 1, or zero when it is too short to have a direction.
Vec2 Normalized(Vec2 vector);
// A step of at most `distance` that never overshoots.
Vec2 MoveTowards(Vec2 from, Vec2 to, float distance);
// Degrees anticlockwise from +x, in -180..180.
float AngleOf(Vec2 direction);
Vec2 DirectionOf(float degrees);
Vec2 Rotated(Vec2 vector, float degrees);

// An upright rectangle. It contains its minimum edges but not its maximum ones.
struct Rect {
  Vec2 min;
  Vec2 max;

  static Rect Around(Vec2 center, Vec2 size) { return {center - size / 2.f, center + size / 2.f}; }

  Vec2 Size() const { return max - min; }
  Vec2 Center() const { return (min + max) / 2.f; }
  bool Contains(Vec2 p) const { return p.x >= min.x && p.x < max.x && p.y >= min.y && p.y < max.y; }
  bool Overlaps(const Rect& r) const {
    return r.max.x > min.x && r.min.x < max.x && r.max.y > min.y && r.min.y < max.y;
  }
  Rect Union(const Rect& r) const { return {glm::min(min, r.min), glm::max(max, r.max)}; }
  Rect Intersection(const Rect& r) const { return {glm::max(min, r.min), glm::min(max, r.max)}; }

  bool operator==(const Rect&) const = default;
};

// A width for each side of a rectangle.
struct Insets {
  float left = 0;
  float top = 0;
  float right = 0;
  float bottom = 0;

  bool operator==(const Insets&) const = default;
};

// Maps one 2D space into another: the images of the two axes and of the origin.
struct Affine {
  Vec2 x{1, 0};
  Vec2 y{0, 1};
  Vec2 origin;

  static Affine FromPose(Vec2 position, float degrees, Vec2 scale);

  Vec2 Vector(Vec2 v) const { return {x.x * v.x + y.x * v.y, x.y * v.x + y.y * v.y}; }
  Vec2 Point(Vec2 p) const { return {x.x * p.x + y.x * p.y + origin.x, x.y * p.x + y.y * p.y + origin.y}; }
  Rect Bounds(const Rect& rect) const;
  Affine operator*(const Affine& inner) const {
    return {Vector(inner.x), Vector(inner.y), Point(inner.origin)};
  }
  // A space scaled to nothing has no inverse; it gives the map that sends everything to the origin.
  Affine Inverse() const;

  bool operator==(const Affine&) const = default;
};

// Red, green, blue and (not premultiplied) alpha from 0 to 1. White by default.
struct Color {
  float r = 1;
  float g = 1;
  float b = 1;
  float a = 1;

  static constexpr Color FromBytes(int r, int g, int b, int a = 255) {
    return {r / 255.f, g / 255.f, b / 255.f, a / 255.f};
  }
  // "RRGGBB" or "RRGGBBAA", with or without a leading '#'.
  static std::optional<Color> Parse(std::string_view hex);

  Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
  Color operator*(const Color& c) const { return {r * c.r, g * c.g, b * c.b, a * c.a}; }

  bool operator==(const Color&) const = default;
};

inline Color Lerp(const Color& from, const Color& to, float t) {
  return {Lerp(from.r, to.r, t), Lerp(from.g, to.g, t), Lerp(from.b, to.b, t), Lerp(from.a, to.a, t)};
}

}  // namespace engine
