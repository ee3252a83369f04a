#pragma once

#include "engine/scene/scene_object.h"
#include "framework/prelude.h"

namespace tarnwick {

// Eases its object toward a target without leaving a box.
class ConstrainedCameraFollow : public Component {
 public:
  void Describe(Fields& fields) override;
  void OnLateUpdate() override;

  ObjectHandle target;
  Vec2 offset;
  Vec2 min;
  Vec2 max;
  float smoothing = 5;  // of the way left, a second
};

// The battle's camera, which also has the interface drawn over its picture.
class ConstrainedCameraEX : public ConstrainedCameraFollow {
 private:
  void OnEnable() override;
  void OnDestroy() override;
};

}  // namespace tarnwick
