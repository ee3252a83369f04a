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

// A jolt of the picture that fades out.
struct CameraShake {
  float seconds = 0;
  float strength = 0;    // in world units
  float vibrato = 0;     // swings a second
  float randomness = 0;  // the most degrees by which a swing strays from going straight back
};

// The battle's camera, which also has the interface drawn over its picture.
class ConstrainedCameraEX : public ConstrainedCameraFollow {
 public:
  // Takes the place of any shake that is going on.
  void Shake(const CameraShake& shake);
  void OnLateUpdate() override;

 private:
  void OnEnable() override;
  void OnDestroy() override;
  Vec2 AdvanceShake();

  CameraShake _shake;
  float _shakeLeft = 0;
  float _untilSwing = 0;
  float _swingAngle = 0;
  Vec2 _jolt;  // how far the shake has put it from where it would be
};

}  // namespace tarnwick
