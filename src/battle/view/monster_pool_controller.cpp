#include "battle/view/monster_pool_controller.h"

#include "battle/view/monster_entity_object.h"

namespace tarnwick {

void MonsterPoolController::OnReturn(SceneObject& object) {
  // Whatever still follows the object, a shell or a bolt of lightning, loses it this far away.
  constexpr float kParkingOffset = 100;
  const auto monster = object.Get<MonsterEntityObject>();
  if (const float size = monster->Row().SizeValue; size > 0) object.SetLocalScale(object.LocalScale() / size);
  monster->EndLife();
  object.Translate({kParkingOffset, 0});
}

}  // namespace tarnwick
