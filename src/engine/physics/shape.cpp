/*
 * Holds each figure as world-space points plus a radius, a circle being a single point, so that
 * touching, gaps and closest points all come down to one Box2D distance search between point sets.
 * The radii are left out of the search and accounted for afterwards. Rays use Box2D's own circle
 * and edge casts. The setters also work out the bounds and whether the figure is empty, which the
 * other queries test before they measure; GapTo leaves that to its caller.
 */
#include "engine/physics/shape.h"

#include <box2d/b2_circle_shape.h>
#include <box2d/b2_distance.h>
#include <box2d/b2_edge_shape.h>

#include <array>

namespace engine {
namespace {

constexpr float kSmallestArea = 1e-8f;
// Box2D's search ends a rounding error short of zero for figures that overlap.
constexpr float kTouching = 1e-5f;

const b2Transform kUnmoved(b2Vec2(0, 0), b2Rot(0));

b2Vec2 ToBox2d(Vec2 vector) { return {vector.x, vector.y}; }
Vec2 FromBox2d(b2Vec2 vector) { return {vector.x, vector.y}; }

// The nearest points of two convex hulls, the first moved by `offset`.
b2DistanceOutput Measure(std::span<const Vec2> from, std::span<const Vec2> to, Vec2 offset = {}) {
  static_assert(sizeof(Vec2) == sizeof(b2Vec2));
  b2DistanceInput input;
  // The points are handed over in place, not converted, which is why the two vector types must
  // have the same size.
  input.proxyA.Set(reinterpret_cast<const b2Vec2*>(from.data()), static_cast<int>(from.size()), 0);
  input.proxyB.Set(reinterpret_cast<const b2Vec2*>(to.data()), static_cast<int>(to.size()), 0);
  input.transformA = input.transformB = kUnmoved;
  input.transformA.p = ToBox2d(offset);
  input.useRadii = false;
  // The search starts from what the cache holds, so it must be zeroed to start afresh.
  b2SimplexCache cache{};
  b2DistanceOutput output;
  b2Distance(&output, &cache, &input);
  if (output.distance < kTouching) output.distance = 0;
  return output;
}

// Adds up a fan of triangles from the first corner: a unit square gives 1 + 1, halved to 1. The
// absolute value makes either direction round do, and fewer than three corners give 0.
float AreaOf(std::span<const Vec2> corners) {
  float twice = 0;
  for (size_t i = 2; i < corners.size(); ++i) {
    twice += b2Cross(ToBox2d(corners[i - 1] - corners[0]), ToBox2d(corners[i] - corners[0]));
  }
  return std::abs(twice) / 2;
}

// Shortens the ray to where it meets the figure, if it does.
bool Clip(b2RayCastInput& ray, const b2Shape& figure) {
  b2RayCastOutput hit;
  if (!figure.RayCast(&hit, ray, kUnmoved, 0)) return false;
  // A later figure counts only if it is met before this point, so clipping by several in turn
  // leaves the nearest hit.
  ray.maxFraction = hit.fraction;
  return true;
}

}  // namespace

void Shape::SetCircle(Vec2 center, float radius) {
  _points.assign(1, center);
  _radius = radius;
  _bounds = {center - radius, center + radius};
  // A radius that is not a number fails the second test.
  _empty = radius <= 0 || !std::isfinite(radius + center.x + center.y);
}

void Shape::SetBox(const Rect& box, const Affine& toWorld) {
  SetPolygon(std::array<Vec2, 4>{box.min, {box.max.x, box.min.y}, box.max, {box.min.x, box.max.y}}, toWorld);
}

void Shape::SetPolygon(std::span<const Vec2> corners, const Affine& toWorld) {
  _points.clear();
  for (const Vec2& corner : corners) _points.push_back(toWorld.Point(corner));
  _radius = 0;
  // Starts from a real corner, so that the bounds do not stretch to the world's origin. Without
  // corners they shrink to the object's own position, which ClosestPoint then returns.
  _bounds = Rect::Around(_points.empty() ? toWorld.origin : _points.front(), {});
  for (const Vec2& point : _points) _bounds = _bounds.Union({point, point});
  const float area = AreaOf(_points);
  // Catches a scale of zero on either axis, where rounding might still leave a little area.
  const bool flattened = b2Cross(ToBox2d(toWorld.x), ToBox2d(toWorld.y)) == 0;
  _empty = flattened || area <= kSmallestArea || !std::isfinite(area);
}

bool Shape::Touches(const Shape& other, float margin) const {
  if (_empty || other._empty) return false;
  const Rect reach{_bounds.min - margin, _bounds.max + margin};
  return reach.Overlaps(other._bounds) && GapTo(other).width <= margin;
}

Shape::Gap Shape::GapTo(const Shape& other, Vec2 offset) const {
  const b2DistanceOutput nearest = Measure(_points, other._points, offset);
  // Between circles the distance is that of the centers, so a direction remains while the rims
  // overlap. Two of radius 1 with centers 1.5 apart have a width of -0.5. Polygons that overlap
  // have distance 0 and no direction.
  const Vec2 direction =
      nearest.distance > 0 ? FromBox2d(nearest.pointB - nearest.pointA) / nearest.distance : Vec2();
  return {nearest.distance - _radius - other._radius, direction};
}

Vec2 Shape::ClosestPoint(Vec2 point) const {
  if (_empty) return _bounds.Center();
  const b2DistanceOutput nearest = Measure(_points, {&point, 1});
  // A polygon has radius 0, so its nearest point is the answer as it is; for a circle that is the
  // center, and the step of one radius leads to the rim.
  return nearest.distance <= _radius ? point : MoveTowards(FromBox2d(nearest.pointA), point, _radius);
}

std::optional<float> Shape::RayDistance(Vec2 origin, Vec2 direction, float length) const {
  if (_empty) return std::nullopt;
  // A point inside comes back unchanged, so the exact comparison holds.
  if (ClosestPoint(origin) == origin) return 0;
  b2RayCastInput ray{ToBox2d(origin), ToBox2d(origin + direction * length), 1};
  bool met = false;
  if (_radius > 0) {
    b2CircleShape circle;
    circle.m_p = ToBox2d(_points.front());
    circle.m_radius = _radius;
    met = Clip(ray, circle);
  } else {
    for (size_t i = 0; i < _points.size(); ++i) {
      b2EdgeShape edge;
      // Two-sided, because the corners may go round either way. The remainder joins the last
      // corner to the first.
      edge.SetTwoSided(ToBox2d(_points[i]), ToBox2d(_points[(i + 1) % _points.size()]));
      met |= Clip(ray, edge);
    }
  }
  return met ? std::optional(ray.maxFraction * length) : std::nullopt;
}

}  // namespace engine
