/*
 * Drops a rocket onto the target's hit point and lets its blast strike what it catches. The
 * launcher passes that point as both start and target, Init lifts the rocket above it, and
 * LookForHits sets off the explosion. Whether the rocket is a sure critical hit is decided at
 * launch and travels with it as isMustCrit, which OnHit reads back for each monster struck.
 */
#include "battle/entity/skill_ids.h"
#include "battle/skill/equip_skill.h"
#include "battle/view/constrained_camera.h"
#include "battle/view/target_priority.h"
#include "battle/weapon/exploding_projectile.h"
#include "battle/weapon/weapon_sound.h"
#include "battle/world/car_generate.h"
#include "engine/physics/physics_world.h"
#include "framework/game_util.h"

namespace tarnwick {
namespace {

constexpr int kQuickerVolleySkill = 110302;

// A rocket. It drops out of the sky and explodes at its target's height, or on the first monster in its way.
class RocketWeapon final : public Shell {
 public:
  void Init(Handle<CommonEntityObject> entityObject, Handle<SkillInfo> skill,
            const CreateItemData& data) override {
    Shell::Init(entityObject, skill, data);
    // The base Init sets the position, so the lift must follow it: a start at height 3 becomes 28.
    Host().Translate({0, kDropHeight});
    Aim({0, -1});
    // Two is the least radius of the blast; a larger one from the base Init is kept.
    radius = std::max(radius, RadiusOrdinary);
    InitData(ShotSprite(1), animOrdinaryScale);
    m_FlightCollider = body->Require<BoxCollider>(".");
  }

  bool isMustCrit = false;

 private:
  static constexpr float kDropHeight = 25;
  static constexpr float RadiusOrdinary = 2;
  static constexpr CameraShake kShake{.seconds = 0.15f, .strength = 0.25f, .vibrato = 20, .randomness = 80};

  // The overlap test asks the physics world directly, so a hit does not depend on a trigger event.
  // Monsters that cannot be selected do not set the rocket off.
  void LookForHits() override {
    if (!TouchesMonster() && !HasArrived()) return;
    Explode();
    CarGenerate::Instance()->FollowCamera()->Shake(kShake);
  }

  bool TouchesMonster() const {
    const Rect bounds = m_FlightCollider->Bounds();
    const auto touched =
        Physics().OverlapBoxAll(bounds.Center(), bounds.Size(), body->Rotation(), MaskOf("Monster"));
    return std::ranges::any_of(touched,
                               [this](ColliderHandle coll) { return IsValidExplosionTrigger(*coll); });
  }

  bool IsValidExplosionTrigger(const Collider& coll) const {
    return IsMonsterSelectable(EnemyOf(coll).As<MonsterEntityObject>());
  }

  void AttackAll(const std::vector<ColliderHandle>& colliders) override {
    for (const ColliderHandle collider : colliders) DoAttack(*collider);
  }

  Handle<BoxCollider> m_FlightCollider;
};

// The rocket launcher. Skills make every third rocket a sure critical hit, and then every second.
class RocketSkillAttack final : public EquipSkill {
 public:
  RocketSkillAttack() : EquipSkill({.bulletPoolName = "Bullet_Rocket"}) {}

 private:
  void AttackAction() override {
    if (!Target()) return;
    const ObjectHandle target = Target()->HitPoint();
    // Written for plain rockets too, since a reused object may still hold true from an earlier
    // flight.
    CreateBullet(target, target)->Require<RocketWeapon>(".")->isMustCrit = IsMustCrit();
    PlayWeaponSound(WeaponSound::RocketLaunch);
  }

  // Without the quicker skill the count runs 0, 1, 2, so the third rocket is due and the count
  // returns to 0. With it, the second is due. The test is >= because the quicker skill may be
  // chosen while the count is already 2. It must be called once per rocket, as each call moves the
  // count.
  bool IsMustCrit() {
    if (!ChosenSkill(SkillId::kRocketVolley)) return false;
    const int plainBetween = ChosenSkill(kQuickerVolleySkill) ? 1 : 2;
    const bool isDue = _110301SkillCount >= plainBetween;
    _110301SkillCount = isDue ? 0 : _110301SkillCount + 1;
    return isDue;
  }

  // Rockets gain nothing from the flying shield's critical mark.
  void OnHit(const Hit& hit) override {
    // The cast throws if the weapon is not a RocketWeapon, so the objects in Bullet_Rocket must
    // carry one.
    const bool isMustCrit = dynamic_cast<RocketWeapon&>(*hit.weapon).isMustCrit;
    // A marked rocket is critical for every monster it hits; for a plain one each hit rolls anew.
    Damage(hit, FinalAtk(hit), isMustCrit || GameUtil::IsTriggerCriticalStrike(Stats().GetCrit_ratio()));
  }

  int _110301SkillCount = 0;  // the plain rockets since the last sure critical hit
};

}  // namespace

REGISTER_COMPONENT(RocketWeapon);
REGISTER_COMPONENT(RocketSkillAttack);

}  // namespace tarnwick
