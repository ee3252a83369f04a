#pragma once

#include <vector>

#include "engine/animation/tween.h"

namespace engine {

// A way through a list of points, straight or as a Catmull-Rom curve, that is walked at an even speed.
class Waypoints {
 public:
  Waypoints() = default;
  // Needs at least one point.
  Waypoints(std::vector<Vec2> points, PathKind kind);

  Vec2 At(float fraction) const;

 private:
  std::vector<Vec2> _points;
  std::vector<float> _distances;  // from the start to each point
};

}  // namespace engine
