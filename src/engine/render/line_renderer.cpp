/*
 * Builds a strip of quads along a line and hands it to the batch. Draw measures the whole line
 * first, then walks it, joining the two edge points at one place to the two before. EdgeOffset and
 * WorldBounds share one mitre limit, so changing either has to keep the box around the ribbon.
 */
#include "engine/render/line_renderer.h"

#include "engine/render/batch.h"
#include "engine/scene/fields.h"

namespace engine {
namespace {

// A corner widens the ribbon to keep its thickness, but a sharp one by no more than this.
constexpr float kLongestMitre = 1.5f;

}  // namespace

REGISTER_COMPONENT(LineRenderer);

Affine LineRenderer::ToWorld() const { return useWorldSpace ? Affine{} : Host().LocalToWorld(); }

// Needs at least one point. With 4 points, index -1 is point 3 on a loop but point 0 on an open
// line, so callers can ask for neighbours past the ends.
Vec2 LineRenderer::PointAt(int index) const {
  const int count = static_cast<int>(points.size());
  return points[loop ? (index + count) % count : std::clamp(index, 0, count - 1)];
}

// From a point to the ribbon's left edge.
Vec2 LineRenderer::EdgeOffset(int index) const {
  const Vec2 arriving = Normalized(PointAt(index) - PointAt(index - 1));
  const Vec2 leaving = Normalized(PointAt(index + 1) - PointAt(index));
  const Vec2 along = Normalized(arriving + leaving);
  // A right-angled turn gives 0.71 and stretches the offset to 1.41 half widths; a turn of 120
  // degrees would give 0.5, so the limit holds it at 1.5.
  const float straightness =
      std::max({glm::dot(along, arriving), glm::dot(along, leaving), 1 / kLongestMitre});
  return Vec2(-along.y, along.x) * (width * widthMultiplier / 2 / straightness);
}

Rect LineRenderer::WorldBounds() const {
  if (points.empty()) return {};
  const Vec2 reach(std::abs(width * widthMultiplier) * kLongestMitre);
  Rect bounds = Rect::Around(points.front(), reach);
  for (const Vec2& point : points) bounds = bounds.Union(Rect::Around(point, reach));
  return ToWorld().Bounds(bounds);
}

void LineRenderer::Draw(Batch& batch) {
  if (points.size() < 2) return;
  const int segments = static_cast<int>(points.size()) - (loop ? 0 : 1);
  float length = 0;
  for (int i = 0; i < segments; ++i) length += Distance(PointAt(i), PointAt(i + 1));
  // Points that all coincide would otherwise divide zero by zero below.
  if (length <= 0) return;

  const Rect uv = sprite ? sprite->uv : Rect{};
  _mesh.Clear();
  float travelled = 0;
  Vertex left, right;
  // One pass more than there are segments, as the first only sets the opening edge.
  for (int i = 0; i <= segments; ++i) {
    const float u = Lerp(uv.min.x, uv.max.x, travelled / length);
    const Vec2 offset = EdgeOffset(i);
    const Vertex nextLeft{PointAt(i) + offset, {u, uv.min.y}};
    const Vertex nextRight{PointAt(i) - offset, {u, uv.max.y}};
    if (i > 0) _mesh.AddQuad(right, left, nextLeft, nextRight);
    left = nextLeft;
    right = nextRight;
    travelled += Distance(PointAt(i), PointAt(i + 1));
  }
  batch.Add(_mesh, ToWorld(), {sprite ? sprite->texture : nullptr, color, &material});
}

void LineRenderer::Describe(Fields& fields) {
  Drawable::Describe(fields);
  fields("points", points);
  fields("useWorldSpace", useWorldSpace);
  fields("loop", loop);
  fields("width", width);
  fields("widthMultiplier", widthMultiplier);
  fields("sprite", sprite);
  fields("color", color);
  fields("material", material);
}

}  // namespace engine
