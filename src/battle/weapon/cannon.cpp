/*
 * Fires shells that burst on arrival, and runs the cannon that launches them. The skill's tick
 * handles the attack timing and the resting animation, its attack action creates the shells, and
 * each shell then explodes by itself.
 */
#include "battle/skill/equip_skill.h"
#include "battle/weapon/exploding_projectile.h"
#include "battle/weapon/weapon_sound.h"
#include "engine/scene/fields.h"
#include "framework/skeleton_animation_tools.h"

namespace tarnwick {
namespace {

constexpr int kBiggerBlastSkill = 110704;

// A cannon shell. It ignores the monsters on its way.
class CannonWeapon final : public Shell {
 public:
  void Init(Handle<CommonEntityObject> entityObject, Handle<SkillInfo> skill,
            const CreateItemData& data) override {
    Shell::Init(entityObject, skill, data);
    // Normalized, so the shell's speed does not grow with the distance to its target.
    Aim(Normalized(OffsetToTarget()));
    InitData(ShotSprite(equipEntityObject->MergeLevel()),
             ChosenSkill(kBiggerBlastSkill) ? animEnhanceScale : animOrdinaryScale);
  }

 private:
  static constexpr float animEnhanceScale = 3;

  // Does nothing until arrival, which is how the shell passes over monsters on its way.
  void LookForHits() override {
    if (!HasArrived()) return;
    PlayWeaponSound(WeaponSound::ShellBurst);
    Explode();
  }
};

// The heavy cannon: a slow shell into the thick of the crowd, and with a skill a second one straight ahead.
class CannonSkillAttack final : public EquipSkill {
 public:
  CannonSkillAttack() : EquipSkill({.bulletPoolName = "CannonBullet", .waitsAtStart = true}) {}

  void Describe(Fields& fields) override {
    EquipSkill::Describe(fields);
    fields("point1", point1);
  }

 private:
  static constexpr const char* kResting = "stop";

  void Tick() override {
    if (AttackWhenReady()) PlayWeaponSound(WeaponSound::CannonWindUp);
    // The name check keeps the resting animation from being started again every frame.
    if (!equipEntityObject->isFindTarget && equipAnim && equipAnim->State().NameOn(0) != kResting) {
      SkeletonAnimationTools::Play(equipAnim, kResting, 0, false);
    }
  }

  void AttackAction() override {
    // Without a target neither shell is fired, not even the one towards point1.
    if (!Target()) return;
    PlayWeaponSound(WeaponSound::CannonShot);
    CreateBullet(Target()->HitPoint());
    // Any number above 1 adds exactly one shell.
    if (Stats().GetBullet_num() > 1) CreateBullet(point1);
  }

  ObjectHandle point1;
};

}  // namespace

REGISTER_COMPONENT(CannonWeapon);
REGISTER_COMPONENT(CannonSkillAttack);

}  // namespace tarnwick
