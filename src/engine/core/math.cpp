/*
 * Implements the 2D vector, transform and colour helpers. Degenerate input has a defined result: a
 * tiny vector, a zero distance or a singular transform gives a fallback instead of a division by
 * zero. Rotation rests on DirectionOf, from which FromPose builds both axes.
 */
#include "engine/core/math.h"

#include <charconv>

namespace engine {

Vec2 Normalized(Vec2 vector) {
  constexpr float kShortest = 1e-5f;
  const float length = Length(vector);
  return length > kShortest ? vector / length : Vec2{};
}

Vec2 MoveTowards(Vec2 from, Vec2 to, float distance) {
  const float whole = Distance(from, to);
  // The zero test matters when the points agree and the distance is negative, where the division
  // would lead to NaN. With 10 to go and a distance of 2, the fraction is 0.2.
  return whole <= distance || whole == 0 ? to : Lerp(from, to, distance / whole);
}

float AngleOf(Vec2 direction) { return std::atan2(direction.y, direction.x) / kRadiansPerDegree; }

Vec2 DirectionOf(float degrees) {
  if (degrees == 0) return {1, 0};
  return {std::cos(degrees * kRadiansPerDegree), std::sin(degrees * kRadiansPerDegree)};
}

Vec2 Rotated(Vec2 vector, float degrees) { return Affine::FromPose({}, degrees, {1, 1}).Vector(vector); }

Affine Affine::FromPose(Vec2 position, float degrees, Vec2 scale) {
  const Vec2 right = DirectionOf(degrees);
  return {right * scale.x, Vec2{-right.y, right.x} * scale.y, position};
}

Rect Affine::Bounds(const Rect& rect) const {
  const Vec2 size = rect.Size();
  // Adding the absolute images of both sides gives the upright extent: a unit square turned by 45
  // degrees gets sides of about 1.41.
  return Rect::Around(Point(rect.Center()), glm::abs(x * size.x) + glm::abs(y * size.y));
}

Affine Affine::Inverse() const {
  const float determinant = x.x * y.y - x.y * y.x;
  // Rejects infinite, NaN and subnormal determinants as well as zero.
  if (!std::isnormal(determinant)) return {{}, {}, {}};
  Affine inverse{Vec2{y.y, -x.y} / determinant, Vec2{-y.x, x.x} / determinant, {}};
  inverse.origin = -inverse.Vector(origin);
  return inverse;
}

std::optional<Color> Color::Parse(std::string_view hex) {
  if (hex.starts_with('#')) hex.remove_prefix(1);
  if (hex.size() != 6 && hex.size() != 8) return std::nullopt;
  uint32_t rgba = 0;
  if (std::from_chars(hex.begin(), hex.end(), rgba, 16).ptr != hex.end()) return std::nullopt;
  // Six digits get an opaque alpha: FF8000 becomes FF8000FF.
  if (hex.size() == 6) rgba = rgba << 8 | 0xFF;
  const auto byte = [rgba](int shift) { return static_cast<int>(rgba >> shift & 0xFF); };
  return FromBytes(byte(24), byte(16), byte(8), byte(0));
}

}  // namespace engine
