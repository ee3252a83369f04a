#pragma once

#include <optional>
#include <span>
#include <vector>

#include "engine/core/math.h"

namespace engine {

// A convex figure in world space: a circle, a polygon, or nothing. One without area is nothing, and nothing
// touches nothing. Setting a shape again reuses its memory.
class Shape {
 public:
  // The shortest way from one shape to another.
  struct Gap {
    float width;     // zero or less where they touch
    Vec2 direction;  // zero where they overlap too deeply to tell
  };

  void SetCircle(Vec2 center, float radius);
  void SetBox(const Rect& box, const Affine& toWorld);
  // The corners go round either way. A dent in the outline is filled in.
  void SetPolygon(std::span<const Vec2> corners, const Affine& toWorld);

  bool IsEmpty() const { return _empty; }
  const Rect& Bounds() const { return _bounds; }

  // Whether they are at most `margin` apart.
  bool Touches(const Shape& other, float margin = 0) const;
  // As if this shape were moved by `offset`. Neither may be empty.
  Gap GapTo(const Shape& other, Vec2 offset = {}) const;
  // The point itself if it is inside; the shape's middle if the shape is empty.
  Vec2 ClosestPoint(Vec2 point) const;
  // How far a ray along a unit vector goes before it meets the shape; 0 if it starts inside.
  std::optional<float> RayDistance(Vec2 origin, Vec2 direction, float length) const;

 private:
  std::vector<Vec2> _points;  // a circle has one
  float _radius = 0;
  Rect _bounds;
  bool _empty = true;
};

}  // namespace engine
