// Small components for trying out a weapon's template before it has rules.

#include "engine/core/log.h"
#include "engine/physics/physics_world.h"
#include "engine/scene/fields.h"
#include "framework/prelude.h"

namespace tarnwick {
namespace {

// Homes in on a target, closing the same share of the gap in each frame.
class Bullet_Gun final : public Component {
 public:
  void Describe(Fields& fields) override {
    fields("speed", speed);
    fields("targetTrans", targetTrans);
  }

 private:
  void OnUpdate() override {
    if (!targetTrans) return;
    const Vec2 gap = targetTrans->LocalPosition() - Host().Position();
    Host().SetRotation(AngleOf(gap));
    Host().Translate(gap * speed * Time::Delta());
  }

  float speed = 10;
  ObjectHandle targetTrans;
};

// Logs the monsters within its circle, and whatever enters its trigger.
class TestWeapon final : public Component, public ContactListener {
 public:
  void Describe(Fields& fields) override { fields("cir", cir); }
  void OnTriggerEnter(Collider& other) override { LogInfo(other.Host().name); }

 private:
  void OnUpdate() override {
    for (const ColliderHandle found :
         Physics().OverlapCircleAll(Host().Position(), cir->Radius(), MaskOf("Monster"))) {
      LogInfo("OverlapCircleAll: " + found->Host().name);
    }
  }

  Handle<CircleCollider> cir;
};

// Hears contacts and ignores them.
class ColliderByOther final : public Component, public ContactListener {};

// Marks an object as a flying weapon.
class FlyWeapon final : public Component {};

}  // namespace

REGISTER_COMPONENT(Bullet_Gun);
REGISTER_COMPONENT(TestWeapon);
REGISTER_COMPONENT(ColliderByOther);
REGISTER_COMPONENT(FlyWeapon);

}  // namespace tarnwick
