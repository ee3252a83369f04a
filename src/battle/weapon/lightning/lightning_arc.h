#pragma once

#include <vector>

#include "engine/scene/scene_object.h"
#include "framework/prelude.h"

namespace tarnwick {

// Keeps the line renderer beside it in the shape of a crackling zigzag along a cubic curve.
class LightningArc : public Component {
 public:
  void Describe(Fields& fields) override;

  float Thickness = 0.18f;

 private:
  void OnEnable() override { _untilRedraw = 0; }
  void OnLateUpdate() override;
  Vec2 CurveAt(float fraction) const;
  std::vector<Vec2> Zigzag() const;

  std::vector<ObjectHandle> _curve;  // its start, two bends and its end
  float _untilRedraw = 0;
};

}  // namespace tarnwick
