/*
 * Throws shields that hit in three ways: the head through its trigger, the tail through a timed
 * box query, and the burst at the ground through the base class's blast. FlyShieldAttack attacks
 * when it is ready, sends a shield toward its target's hit point and plays the throw sound. Its
 * OnHit adds the push and the marks that chosen skills grant before it deals the damage.
 */
#include "battle/entity/skill_ids.h"
#include "battle/skill/equip_skill.h"
#include "battle/weapon/exploding_projectile.h"
#include "battle/weapon/weapon_sound.h"
#include "engine/physics/physics_world.h"
#include "engine/scene/fields.h"
#include "framework/skeleton_animation_tools.h"

namespace tarnwick {
namespace {

constexpr int kRepelSkill = 110901;
constexpr int kBiggerShieldSkill = 110902;

// A thrown shield. It cuts through the crowd, hitting with its head and again and again with its tail, and
// bursts when it comes down to the ground.
class FlyShieldWeapon final : public ExplodingProjectile {
 public:
  void Describe(Fields& fields) override {
    ExplodingProjectile::Describe(fields);
    fields("skeleton_Tail", skeleton_Tail);
    fields("isKaRou", isKaRou);
  }

  void Init(Handle<CommonEntityObject> entityObject, Handle<SkillInfo> skill,
            const CreateItemData& data) override {
    ExplodingProjectile::Init(entityObject, skill, data);
    Aim(Normalized(OffsetToTarget()));
    // A reused shield may still hold part of its last flight's wait; zero lets the tail hit on the
    // first check.
    skeleton_Tail_timeInterval = 0;
    body->SetLocalScale(ChosenSkill(kBiggerShieldSkill) ? animEnhanceScale : animOrdinaryScale);
    // Skins are named by merge level in two digits, so level 3 wears 03.
    const std::string skin = Format("{0:D2}", equipEntityObject->MergeLevel());
    const auto skeleton = body->Require<WorldSkeleton>(".");
    skeleton->SetSkin(skin);
    anim->SetSkin(skin);
    SkeletonAnimationTools::Play(skeleton, "zidan", 0, true);
  }

 private:
  static constexpr float animOrdinaryScale = 0.5f;
  static constexpr float animEnhanceScale = 0.6f;
  static constexpr float TailtimeInterval = 0.2f;
  static constexpr float kGroundLine = -2.25f;
  static constexpr float kDraggingSpeed = 3;

  float Speed() const override { return isKaRou ? kDraggingSpeed : ExplodingProjectile::Speed(); }

  void LookForHits() override {
    // After a hit the wait is 0.2 seconds. With steps of 0.1, two calls use it up and the third
    // strikes, so hits come 0.3 apart; the call that ends the wait does not strike itself.
    if (skeleton_Tail_timeInterval > 0) {
      skeleton_Tail_timeInterval -= Time::Delta();
    } else {
      TailAttack();
    }
    if (Host().Position().y <= kGroundLine) Explode();
  }

  void TailAttack() {
    const auto touched = Physics().OverlapBoxAll(skeleton_Tail->Host().Position(),
                                                 skeleton_Tail->Bounds().Size(), 0, MaskOf("Monster"));
    // A miss starts no wait, so the tail strikes as soon as a monster comes under it.
    if (touched.empty()) return;
    skeleton_Tail_timeInterval = TailtimeInterval;
    AttackAll(touched);
  }

  Handle<BoxCollider> skeleton_Tail;
  float skeleton_Tail_timeInterval = 0;  // until the tail may hit again
  bool isKaRou = false;                  // it drags, whatever the piece's speed
};

class FlyShieldHeadTrigger final : public Component, public ContactListener {
 public:
  void Describe(Fields& fields) override { fields("flyShieldWeapon", flyShieldWeapon); }

  void OnTriggerEnter(Collider& other) override {
    // Other layers are dropped here, before DoAttack sees them.
    if (other.Host().layer == LayerNamed("Monster")) flyShieldWeapon->DoAttack(other);
  }

 private:
  Handle<FlyShieldWeapon> flyShieldWeapon;
};

// The shield thrower. Skills make its shields push monsters back, and mark them for every weapon on the car.
class FlyShieldAttack final : public EquipSkill {
 public:
  FlyShieldAttack()
      : EquipSkill({.bulletPoolName = "FlyShieldBullet", .waitsAtStart = true, .rangeIgnoresScale = true}) {}

 private:
  void Tick() override {
    if (AttackWhenReady()) PlayWeaponSound(WeaponSound::ShieldThrow);
  }

  void AttackAction() override {
    if (Target()) CreateBullet(Target()->HitPoint());
  }

  void OnHit(const Hit& hit) override {
    MonsterEntityObject& monster = hit.monster;
    const auto* shield = dynamic_cast<FlyShieldWeapon*>(hit.weapon);
    // Head and tail hits in flight can push, but the blast does not, as isBoom is already set by
    // then.
    const bool pushes = shield && !shield->HasExploded() && ChosenSkill(kRepelSkill);
    if (pushes && monster.Row().Repelled == 1) monster.AddBuff(BuffId(BuffType::JiTui));
    if (ChosenSkill(SkillId::kShieldDamageMark)) monster.IsFlyingShieldDamageAdd = true;
    if (ChosenSkill(SkillId::kShieldCritMark)) monster.IsFlyingShieldCirRateAdd = true;
    Damage(hit);
  }
};

}  // namespace

REGISTER_COMPONENT(FlyShieldWeapon);
REGISTER_COMPONENT(FlyShieldHeadTrigger);
REGISTER_COMPONENT(FlyShieldAttack);

}  // namespace tarnwick
