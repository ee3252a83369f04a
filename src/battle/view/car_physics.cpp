#include "battle/view/monster_entity_object.h"
#include "engine/physics/collider.h"
#include "engine/physics/contact_listener.h"
#include "engine/scene/fields.h"

namespace tarnwick {
namespace {

// Put this on the car to see in the log what touches it.
class CarPhysics : public Component, public ContactListener {
 public:
  void Describe(Fields& fields) override { fields("isCanTrigger", isCanTrigger); }

  void OnTriggerEnter(Collider& other) override {
    const SceneObject& object = other.Host();
    LogInfo(Format("The car touched {0} ({1})", object.name, object.tag));
    if (!isCanTrigger || object.layer != LayerNamed("Monster")) return;
    if (const auto monster = object.GetInParents<MonsterEntityObject>())
      LogInfo("It is part of " + monster->Host().name);
  }

 private:
  bool isCanTrigger = false;
};

}  // namespace

REGISTER_COMPONENT(CarPhysics);

}  // namespace tarnwick
