/*
 * Runs a beam weapon as a chain of timed steps. Tick waits out the cooldown and starts the charge,
 * whose end starts the attack animation. AttackAction measures the way to the ground, stretches
 * the beam and schedules AttackEnd, which thins it, hides it and stops the hum. While the beam
 * shows, CanChangeTarget is off, so each ShowBeam(true) needs a later ShowBeam(false) to free the
 * barrel. OnHit adds the skills' extra attack and slow.
 */
#include <array>

#include "battle/skill/equip_skill.h"
#include "battle/weapon/weapon_sound.h"
#include "engine/animation/particle_system.h"
#include "engine/animation/tween.h"
#include "engine/physics/physics_world.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/fields.h"
#include "framework/skeleton_animation_tools.h"

namespace tarnwick {
namespace {

constexpr int kQuickChargeSkill = 110801;
constexpr int kExtraDamageSkill = 110802;
constexpr int kThickBeamSkill = 110803;
constexpr int kSlowSkill = 110804;

constexpr float kRayLength = 110;
constexpr float kSwitchSeconds = 0.1f;  // to shoot out, and to go out
// The beam's length and thickness are its object's scale.
constexpr float kFullLength = 20;
constexpr float kThickness = 0.3f;
constexpr float kLengthPerWorldUnit = 0.5f;
constexpr float kLocalUnitsPerLength = 2.5f;
constexpr float kDepthIntoGround = 1;
constexpr float kEndScale = 0.6f;

struct BeamColors {
  Color outline;
  Color sparks;
};

// By merge level.
constexpr std::array<BeamColors, 4> kBeamColors = {
    {{Color::FromBytes(159, 92, 0), Color::FromBytes(198, 171, 100)},
     {Color::FromBytes(7, 97, 40), Color::FromBytes(65, 169, 121)},
     {Color::FromBytes(53, 65, 253), Color::FromBytes(126, 138, 253)},
     {Color::FromBytes(246, 37, 156), Color::FromBytes(246, 147, 233)}}};

// The laser cannon. It charges, then holds a beam along its barrel; the beam's trigger does the hitting.
class LaserCannonSkillAttack final : public EquipSkill {
 public:
  LaserCannonSkillAttack()
      : EquipSkill({.bulletPoolName = "Bullet_LaserCannon",
                    .effectPoolName = "BulletEffect_LaserCannon",
                    .isEleAtk = true}) {}

  void Describe(Fields& fields) override {
    EquipSkill::Describe(fields);
    fields("firePoint", firePoint);
    fields("linearLaser", linearLaser);
    fields("startVFX", startVFX);
    fields("endVFX", endVFX);
  }

  void SkillStart() override {
    EquipSkill::SkillStart();
    // Level 1 takes the first colours. Level 0 would wrap round to a huge index, so the bound
    // check turns it away like a level above 4, and the objects keep the colours they have.
    const size_t level = equipEntityObject->MergeLevel() - 1;
    if (level < kBeamColors.size()) Paint(kBeamColors[level]);
  }

  void SkillExit() override {
    EquipSkill::SkillExit();
    // Only a pending end means a beam that is still held. It is then brought forward, so that the
    // beam goes out and the barrel is freed without the full wait.
    if (!_end.IsRunning()) return;
    _end.Stop();
    AttackEnd();
  }

 private:
  void OnDisable() override { _hum.Stop(); }

  void Paint(const BeamColors& colors) {
    for (const auto& light : linearLaser->GetAllInChildren<SpriteRenderer>()) {
      light->material.outlineColor = colors.outline;
    }
    for (const ObjectHandle end : {startVFX, endVFX}) {
      for (const auto& particles : end->GetAllInChildren<ParticleSystem>())
        particles->startColor = colors.sparks;
    }
  }

  void Tick() override {
    timer += Time::Delta();
    _hum.FollowTimeScale();
    // The beam's own time is part of the wait: a cooldown of 2 and a beam of 1 put more than 3
    // seconds between charges. The timer also runs without a target, so one found late can start a
    // charge at once.
    if (!equipEntityObject->isFindTarget || timer <= Stats().GetCD() + Stats().GetBulletHitDuration()) return;
    timer = 0;
    PlayPowerUpAnimation();
  }

  // The speed of the charge.
  static float Check110801Skill() {
    const auto* quickCharge = ChosenSkill(kQuickChargeSkill);
    return 1 + (quickCharge && !quickCharge->EtrxValue.empty() ? Percent(quickCharge->EtrxValue.front()) : 0);
  }

  // Whether its hits slow.
  static bool Check110804Skill() { return ChosenSkill(kSlowSkill) != nullptr; }

  void PlayPowerUpAnimation() {
    SkeletonAnimationTools::Play(equipAnim, 0, "loop", "", false, {this, [this] { PlayAttackAnimation(); }},
                                 {}, Check110801Skill());
  }

  void AttackAction() override {
    if (!Target()) return;
    const float length = BeamLength();
    const auto* thickBeam = ChosenSkill(kThickBeamSkill);
    // A closing tween left from the last beam would fight the new one over its scale, and its
    // completion would hide it.
    KillTweens(linearLaser);
    KillTweens(endVFX);
    linearLaser->SetLocalScale({0, kThickness * (1 + (thickBeam ? WeaponValueOf(*thickBeam) : 0))});
    endVFX->SetLocalPosition({});
    endVFX->SetLocalScale(kEndScale);
    ShowBeam(true);
    TweenScaleX(linearLaser, length, kSwitchSeconds);
    TweenLocalX(endVFX, length * kLocalUnitsPerLength, kSwitchSeconds);
    _hum.Start(WeaponSound::LaserLoop);
    // An end still pending from the last beam would cut this one short.
    _end.Stop();
    _end = CallAfter(Stats().GetBulletHitDuration() + kSwitchSeconds,
                     {this, &LaserCannonSkillAttack::AttackEnd});
  }

  // Only the ground stops it.
  float BeamLength() const {
    const auto ground = Physics().Raycast(firePoint->Position(), DirectionOf(firePoint->Rotation()),
                                          kRayLength, MaskOf("Sences"));
    // Ground 9 away gives (9 + 1) * 0.5 = 5 as the scale, and AttackAction moves the end effect to
    // 5 * 2.5 = 12.5. With no ground hit the scale is 20.
    return ground ? (ground->distance + kDepthIntoGround) * kLengthPerWorldUnit : kFullLength;
  }

  void AttackEnd() {
    // Hiding waits for the tween, which also keeps the barrel locked until the beam is gone.
    TweenScaleY(linearLaser, 0, kSwitchSeconds).OnComplete({this, [this] { ShowBeam(false); }});
    TweenScale(endVFX, 0, kSwitchSeconds);
    _hum.Stop();
  }

  // The barrel holds still while the beam is out.
  void ShowBeam(bool shown) {
    for (const ObjectHandle part : {linearLaser, startVFX, endVFX}) part->SetActive(shown);
    equipEntityObject->CanChangeTarget = !shown;
  }

  void OnHit(const Hit& hit) override {
    const auto* extraDamage = ChosenSkill(kExtraDamageSkill);
    // The skill's value is added to the attack as it is, while the thick beam's is a share of the
    // base thickness.
    const float attack = FinalAtk(hit) + (extraDamage ? WeaponValueOf(*extraDamage) : 0);
    if (Check110804Skill()) hit.monster.AddBuff(BuffId(BuffType::JianSu));
    Damage(hit, attack, RollCrit(hit.monster));
    PlayEffectAndRecycle(hit.monster.Host());
  }

  ObjectHandle firePoint;
  ObjectHandle linearLaser;
  ObjectHandle startVFX;
  ObjectHandle endVFX;
  float timer = 0;  // since the last charge began
  WeaponLoop _hum;
  RoutineHandle _end;
};

}  // namespace

REGISTER_COMPONENT(LaserCannonSkillAttack);

}  // namespace tarnwick
