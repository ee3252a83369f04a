#include "battle/weapon/pitching_machine_weapon.h"

#include "battle/skill/equip_skill.h"
#include "engine/core/random.h"
#include "engine/physics/collider.h"
#include "engine/physics/contact_listener.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/fields.h"

namespace tarnwick {
namespace {

constexpr Vec2 ForceValue{5.1f, 25.5f};
// For a ball that was split off a rising one, and off a falling one.
constexpr Vec2 UpForceValue{3.6f, 18};
constexpr Vec2 DownForceValue{9, -18};
constexpr float GravityScale = 9.8f;
// Balls of one throw drift apart, for each is up to this many steps lighter or heavier.
constexpr int kGravitySteps = 2;
constexpr float kGravityStep = 0.1f;

Vec2 ImpulseFor(const CreateItemData& data) {
  if (!data.isCreateByEnergyMatrix) return ForceValue;
  return data.PitchingMachineVelocityY >= 0 ? UpForceValue : DownForceValue;
}

// The ball's senses: it hits the monsters that it enters and counts its bounces.
class PitchingMachineTanTrigger final : public Component, public ContactListener {
 public:
  void Describe(Fields& fields) override { fields("parent", parent); }

  void OnTriggerEnter(Collider& other) override {
    const int layer = other.Host().layer;
    if (layer == LayerNamed("Monster")) parent->DoAttack(other);
    if (layer == LayerNamed("Sences") && parent->equipEntityObject && ++_count >= parent->GetJumpCount()) {
      StartRoutine(this, DeathAction());
    }
  }

 private:
  void OnEnable() override { _count = 0; }
  void OnDisable() override { StopRoutines(this); }

  Routine DeathAction() {
    co_await NextFrame();
    parent->RecycleBullet();
  }

  Handle<PitchingMachineWeapon> parent;
  int _count = 0;
};

}  // namespace

REGISTER_COMPONENT(PitchingMachineWeapon);
REGISTER_COMPONENT(PitchingMachineTanTrigger);

void PitchingMachineWeapon::Describe(Fields& fields) {
  fields("rb", rb);
  fields("sprite", sprite);
}

void PitchingMachineWeapon::Init(Handle<CommonEntityObject> entityObject, Handle<SkillInfo> skill,
                                 const CreateItemData& data) {
  Projectile::Init(entityObject, skill, data);
  Host().layer = LayerNamed("TBall");
  Host().SetRotation(equipEntityObject->ShotStart()->Rotation());
  sprite->sprite = ShotSprite(equipEntityObject->MergeLevel());
  rb->gravityScale = 0;
  StartRoutine(this, DoMove(ImpulseFor(data)));
}

Routine PitchingMachineWeapon::DoMove(Vec2 impulse) {
  co_await NextFrame();
  rb->gravityScale =
      GravityScale + static_cast<float>(Random::RangeInclusive(-kGravitySteps, kGravitySteps)) * kGravityStep;
  rb->AddImpulse(impulse);
}

int PitchingMachineWeapon::GetJumpCount() const { return ToInt(Stats().GetBulletJump()); }

}  // namespace tarnwick
