/*
 * Turns points into straight pieces, sampling a spline first, and sums up their lengths, so that
 * equal fractions cover equal distances.
 */
#include "engine/animation/waypoints.h"

namespace engine {
namespace {

constexpr int kStepsPerSegment = 10;

Vec2 CatmullRom(Vec2 before, Vec2 from, Vec2 to, Vec2 after, float t) {
  const Vec2 square = 2.f * before - 5.f * from + 4.f * to - after;
  const Vec2 cube = 3.f * (from - to) + after - before;
  return from + (to - before + (square + cube * t) * t) * (t / 2);
}

std::vector<Vec2> Smoothed(const std::vector<Vec2>& points) {
  std::vector<Vec2> curve;
  const size_t last = points.size() - 1;
  for (size_t i = 0; i < last; ++i) {
    // The first and last segments lack an outer neighbour, so the end point itself stands in.
    const Vec2& before = points[i == 0 ? 0 : i - 1];
    const Vec2& after = points[std::min(i + 2, last)];
    for (int step = 0; step < kStepsPerSegment; ++step) {
      curve.push_back(CatmullRom(before, points[i], points[i + 1], after, float(step) / kStepsPerSegment));
    }
  }
  // Each segment stops a step short of its end, where the next begins, so only the very last point
  // is left to add.
  curve.push_back(points.back());
  return curve;
}

}  // namespace

Waypoints::Waypoints(std::vector<Vec2> points, PathKind kind) : _points(std::move(points)), _distances{0} {
  _points.erase(std::unique(_points.begin(), _points.end()), _points.end());
  if (kind == PathKind::Spline) _points = Smoothed(_points);
  for (size_t i = 1; i < _points.size(); ++i) {
    _distances.push_back(_distances.back() + Distance(_points[i - 1], _points[i]));
  }
}

Vec2 Waypoints::At(float fraction) const {
  const float distance = Clamp01(fraction) * _distances.back();
  // Finds the first point beyond the distance, so the piece before it has a length above zero to
  // divide by. With distances 0, 30 and 40, a fraction of 0.5 is 20, two thirds along the first
  // piece.
  const size_t next = std::ranges::upper_bound(_distances, distance) - _distances.begin();
  if (next == _points.size()) return _points.back();
  const float along = (distance - _distances[next - 1]) / (_distances[next] - _distances[next - 1]);
  return Lerp(_points[next - 1], _points[next], along);
}

}  // namespace engine
