#pragma once

#include "engine/scene/scene_object.h"
#include "framework/prelude.h"

namespace engine {
class WorldSkeleton;
}

namespace tarnwick {

class EquipEntityObject;

// The flash of a piece's hit.
class BulletEffect : public Component {
 public:
  // Moves to the target, and dresses for the piece's merge level.
  void Init(const SceneObject& targetTrans, const EquipEntityObject& entityObject);
  void Play(Action onComplete);

  void Describe(Fields& fields) override;

 private:
  Handle<WorldSkeleton> anim;
};

}  // namespace tarnwick
