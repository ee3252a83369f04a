#pragma once

#include <optional>

#include "engine/scene/scene_object.h"
#include "framework/prelude.h"

namespace tarnwick {

// Pulls its object, a monster or a monster's shot, toward a target. A shot that arrives is swallowed. When
// the target is gone a shot ends too, and a walker sinks back to its road. It never outlasts a return to the
// pool.
class DragMoveToTarget : public Component {
 public:
  void StartMove(ObjectHandle target);

 private:
  void OnUpdate() override;
  void OnDisable() override { Destroy(); }
  void Release(float step);

  ObjectHandle _target;
  std::optional<Vec2> initPosition;
};

}  // namespace tarnwick
