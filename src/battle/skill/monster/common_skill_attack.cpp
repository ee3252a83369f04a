/*
 * Runs a monster's attack as one skeleton animation with two callbacks. The event shows the
 * weapon, and the end calls SkillExit, which hides it, and then CloseWeapon. Hits come back
 * through OnAttack and become damage. Derived classes change the strike by overriding ShowWeapon
 * and CloseWeapon.
 */
#include "battle/skill/monster/common_skill_attack.h"

#include "battle/entity/damage_mng.h"
#include "battle/entity/entity.h"
#include "battle/view/monster_entity_object.h"
#include "engine/animation/world_skeleton.h"
#include "engine/scene/fields.h"
#include "framework/skeleton_animation_tools.h"

namespace tarnwick {
namespace {

class NearSkillAttack : public CommonSkillAttack {};

// Goes off at once, and dies of it.
class SelfDestructionSkillAttack : public CommonSkillAttack {
 public:
  void SkillStart() override {
    CommonSkillAttack::SkillStart();
    // Strikes without waiting for the animation event. Should the event still come while the
    // weapon is out, ShowWeapon returns early.
    ShowWeapon();
    // No loss of health will hide it.
    if (const ObjectHandle bar = _commonEntityObject->GetHealthBarNode()) bar->SetActive(false);
    _commonEntityObject->ChangeState(RoleStateType::Dead);
  }
};

}  // namespace

REGISTER_COMPONENT(NearSkillAttack);
REGISTER_COMPONENT(SelfDestructionSkillAttack);

// Here 3 is a grenade, 2 a beam, and any other value, such as 0 or 1, a normal bullet. The
// enumerators are numbered differently (a beam is 1, a grenade 2), so a cast would pick the wrong
// kind.
BulletType CommonSkillAttack::GetType(int type) {
  constexpr int kBeam = 2;
  constexpr int kGrenade = 3;
  return type == kGrenade ? BulletType::GrenadeBullet
         : type == kBeam  ? BulletType::LaserBullet
                          : BulletType::NormalBullet;
}

void CommonSkillAttack::Describe(Fields& fields) {
  SkillInfo::Describe(fields);
  fields("skillAnimationName", skillAnimationName);
}

void CommonSkillAttack::SkillStart() {
  SkillInfo::SkillStart();
  ClearEffect();
  const auto skeleton = _commonEntityObject->getSkeletonAnimation();
  if (!skeleton) return;
  // An attack that a stun or a chase broke off must not strike along with this one.
  SkeletonAnimationTools::ClearDelegates(skeleton);
  SkeletonAnimationTools::Play(
      skeleton, MonsterEntityObject::kTrack, skillAnimationName, CommonEntityObject::SKELETON_ANI_EVENT_START,
      false, {this, &CommonSkillAttack::OnAnimationEnd}, {this, &CommonSkillAttack::HandleEvent}, 1);
  LogInfo("SkillStart执行攻击kaishi");
}

void CommonSkillAttack::HandleEvent() {
  // An event that arrives after the skill has ended shows nothing.
  if (m_IsSkillRunning) ShowWeapon();
}

void CommonSkillAttack::OnAnimationEnd() {
  SkillExit();
  CloseWeapon();
}

void CommonSkillAttack::ShowWeapon() {
  const auto weapon = _commonEntityObject->getWeapon();
  if (!weapon || weapon->Host().IsActive()) return;
  weapon->Arm(*this);
  // Must come before activation, or contacts would be checked against the roles beaten in the last
  // showing.
  weapon->Reset();
  weapon->Host().SetActive(true);
}

void CommonSkillAttack::SkillExit() {
  SkillInfo::SkillExit();
  if (const auto weapon = _commonEntityObject->getWeapon()) weapon->Host().SetActive(false);
}

void CommonSkillAttack::OnAttack(CommonEntityObject& kBeatenObject, CommonEntityObject& kAttackerObject,
                                 WeaponBase*, Vec2 collisionPoint) {
  const Entity& monster = *kAttackerObject.entity();
  DamageMng::HandleDamge(
      {monster.GetId(), kBeatenObject.entity()->GetId(), collisionPoint, monster.GetATK()});
}

}  // namespace tarnwick
