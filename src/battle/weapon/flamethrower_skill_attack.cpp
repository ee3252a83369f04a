#include "battle/skill/equip_skill.h"
#include "battle/weapon/flame_jet.h"
#include "battle/weapon/weapon_sound.h"
#include "engine/physics/collider.h"
#include "engine/scene/fields.h"
#include "framework/skeleton_animation_tools.h"
#include "shell/audio_manager.h"
#include "shell/table_manager.h"

namespace tarnwick {
namespace {

constexpr int kLongerFlameSkill = 110203;
constexpr int kSideFlamesSkill = 110204;
constexpr int kFlameBulletRow = 40003;
constexpr int kTrack = 10;
constexpr double kSoundInterval = 1;

// A cone's two far corners, and how far out they lie in its own units.
constexpr size_t kFarCorners[] = {3, 4};
float ConeLength(float range) { return 3 * range - 9; }

// The flamethrower. While it has a target, it burns all that stands in its cone; with a skill, in two more.
class FlamethrowerSkillAttack final : public EquipSkill {
 public:
  FlamethrowerSkillAttack() : EquipSkill({.isEleAtk = true}) {}

  void Describe(Fields& fields) override {
    EquipSkill::Describe(fields);
    fields("mainPoint", mainColl);
    fields("point1", point1Coll);
    fields("point2", point2Coll);
    fields("mainFire", mainFire);
    fields("otherFire", otherFire);
  }

  void SkillStart() override {
    EquipSkill::SkillStart();
    if (equipAnim) equipAnim->State().onEvent.AddUnique({this, &FlamethrowerSkillAttack::OnAnimationEvent});
    SetFireRange();
  }

  void SkillExit() override {
    EquipSkill::SkillExit();
    SetFiring(false);
    if (equipAnim) equipAnim->State().onEvent.RemoveOwner(this);
    StopRoutines(this);
    DelayStop();
  }

 private:
  void OnWake() override { DamageBoxColliderSwitch(false, false); }

  void Tick() override {
    if (!isHave110203 && ChosenSkill(kLongerFlameSkill)) {
      isHave110203 = true;
      SetFireRange();
    }
    if (!isHave110204 && ChosenSkill(kSideFlamesSkill)) {
      isHave110204 = true;
      DamageBoxColliderSwitch(isPlaying, isPlaying);
    }
    SetFiring(equipEntityObject->isFindTarget);
  }

  void SetFireRange() { SetColSize(Stats().GetAtk_dis()); }

  void SetColSize(float dis) {
    mainFire->SetAtkDis(dis);
    for (const auto& fire : otherFire) fire->SetAtkDis(dis);
    for (const auto& cone : {mainColl, point1Coll, point2Coll}) {
      std::vector<Vec2> points = cone->Points();
      for (const size_t corner : kFarCorners) points.at(corner).x = ConeLength(dis);
      cone->SetPoints(std::move(points));
    }
  }

  // When it stops, the animation plays once more, and that pass's event puts the flame out.
  void SetFiring(bool firing) {
    if (std::exchange(isPlaying, firing) == firing) return;
    SkeletonAnimationTools::Play(equipAnim, skillName, kTrack, firing);
    DamageBoxColliderSwitch(firing, firing && isHave110204);
  }

  void DamageBoxColliderSwitch(bool mainCollSwitch, bool otherCollSwitch) {
    mainColl->SetEnabled(mainCollSwitch);
    point1Coll->SetEnabled(otherCollSwitch);
    point2Coll->SetEnabled(otherCollSwitch);
    SetOtherFire(otherCollSwitch);
  }

  void SetOtherFire(bool play) {
    for (const auto& fire : otherFire) fire->SetMainFire(play);
  }

  void OnAnimationEvent(std::string_view) {
    AttackAction();
    if (equipAnim->HasEvent("audio")) PlaySound();
  }

  void AttackAction() override {
    if (!Target()) return;
    mainFire->SetMainFire(true);
    // The last pass after the target is lost puts the flame out even if that target lives on, out of reach
    // or gone from the fight: no later event would, and the flame would burn on with nothing to burn.
    if ((isPlaying && Target()->IsAlive()) || _pendingStop.IsRunning()) return;
    const auto& flame = AllTabs().TbBulletConfig.Get(kFlameBulletRow);
    _pendingStop = CallAfter(flame.HitCd * static_cast<float>(flame.HitNum),
                             {this, &FlamethrowerSkillAttack::DelayStop});
  }

  void DelayStop() { mainFire->SetMainFire(false); }

  void PlaySound() {
    if (Time::Now() - currTime <= kSoundInterval) return;
    currTime = Time::Now();
    AudioManager::Ins().PlayWeaponEffect(static_cast<int>(WeaponSound::Flame));
  }

  void OnHit(const Hit& hit) override {
    hit.monster.AddIndependentBuff(BuffId(BuffType::RanShao));
    Damage(hit);
  }

  Handle<PolygonCollider> mainColl;
  Handle<PolygonCollider> point1Coll;
  Handle<PolygonCollider> point2Coll;
  Handle<FlameJet> mainFire;
  std::vector<Handle<FlameJet>> otherFire;
  bool isHave110203 = false;
  bool isHave110204 = false;
  bool isPlaying = false;
  RoutineHandle _pendingStop;
  double currTime = 0;  // of its last sound
};

}  // namespace

REGISTER_COMPONENT(FlamethrowerSkillAttack);

}  // namespace tarnwick
