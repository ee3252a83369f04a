/*
 * Runs a piece on the car. Each frame OnUpdate has ChooseTarget pick a monster by the weapon's
 * rule, keeps it as the target and lets Aim ease the barrel round to it, unless a skill is holding
 * on to its own target. The state machine separately takes the piece through its entrance, rest
 * and skill. SetEquipItem and SetParentEntityObject have to come before the first update, which
 * reads both the weapon and the car. GetEnemyList and ChooseTarget sort into the same enemyEOList,
 * so its contents last only until the next sort.
 */
#include "battle/view/equip_entity_object.h"

#include "battle/ai/role_state.h"
#include "battle/entity/equip_entity.h"
#include "battle/skill/skill_info.h"
#include "battle/view/monster_entity_object.h"
#include "battle/view/required_parts.h"
#include "battle/view/target_priority.h"
#include "battle/world/battle_world.h"
#include "battle/world/game_world_manager.h"
#include "config/equip_type.h"
#include "engine/animation/world_skeleton.h"
#include "engine/core/random.h"
#include "engine/physics/collider.h"

namespace tarnwick {
namespace {

constexpr const char* aimBoneName = "puff";
constexpr float kAimRate = 15;  // of the way left to turn, a second
constexpr float kSmallestCluster = 2;

class EquipIdleState : public StateNode {};

class EquipAppearaState : public RoleState<EquipEntityObject> {
 public:
  void OnEnter() override {
    // A piece that is not to make an entrance goes straight to rest.
    if (!Role().GetAppeara()) return Role().ChangeState(RoleStateType::Idle);
    PlayUntilComplete(0, CommonEntityObject::SKELETON_ANI_Chusheng, false, RoleStateType::Idle);
  }
};

class EquipSkillState : public RoleState<EquipEntityObject> {
 public:
  void OnEnter() override { _skillInfo = Role().StartSkill(); }
  void OnExit() override {
    // The handle is emptied before SkillExit runs, so a skill is exited once at most, and an entry
    // that started no skill has nothing to exit.
    if (const auto skill = std::exchange(_skillInfo, {})) skill->SkillExit();
  }

 private:
  Handle<SkillInfo> _skillInfo;
};

}  // namespace

void EquipEntityObject::Init() {
  CommonEntityObject::Init();
  _machine.AddNode<EquipAppearaState>();
  _machine.AddNode<EquipIdleState>();
  _machine.AddNode<EquipSkillState>();
  _machine.Run<EquipIdleState>();
  SetSkillName(SKELETON_ANI_Attack);
  AttackRangeColl = Host().Find<CircleCollider>("Animation");
  FirePoint = Host().Find("Animation/FirePoint");
  // Support intervals count from now rather than from zero, so a new piece does not seem long
  // overdue.
  currShieldTime = currHPTime = currOilHPTime = Time::Now();
  iId = Host().InstanceId();
  if (const auto missing = MissingPieceParts(Host()); !missing.empty())
    LogError(DescribeMissingParts(Host().Path(), missing));
}

void EquipEntityObject::SetEquipItem(PlacedEquip equipItem) {
  _equipItem = std::move(equipItem);
  // The skin is named after the merge level in two digits: an ID ending in 3 wears "03". Without a
  // skeleton the item is still stored, but no skin is set later on its behalf.
  if (_skeletonAnimation) _skeletonAnimation->SetSkin(Format("{0:D2}", MergeLevel()));
}

void EquipEntityObject::ChangeState(RoleStateType stateType) {
  switch (stateType) {
    case RoleStateType::Appeara: return _machine.ChangeState<EquipAppearaState>();
    case RoleStateType::Idle: return _machine.ChangeState<EquipIdleState>();
    case RoleStateType::Skill: return _machine.ChangeState<EquipSkillState>();
    default: return;
  }
}

EquipEntity* EquipEntityObject::GetEntity() const { return static_cast<EquipEntity*>(entity().get()); }

EquipEntityObject::Monsters EquipEntityObject::GetEnemyList(int count) {
  // Going through ChooseTarget gives a single shot the same rule as the barrel. Weapons with their
  // own rule ignore the count, even one of 0.
  if (count == 1 || HasOwnTargetRule()) {
    const auto target = ChooseTarget();
    return target ? Monsters{target} : Monsters{};
  }
  SortTargetsByPriority(CurrentBattle().GetMonsterList(), Host().Position().x, GetEntity()->GetAtk_dis(),
                        enemyEOList);
  // The clamp turns a negative count into an empty list and a count beyond the list into the whole
  // of it. The result is a new vector, so a later sort of enemyEOList does not disturb it.
  return {enemyEOList.begin(),
          enemyEOList.begin() + std::clamp(count, 0, static_cast<int>(enemyEOList.size()))};
}

Handle<MonsterEntityObject> EquipEntityObject::ChooseTarget() {
  const auto& monsters = CurrentBattle().GetMonsterList();
  const float x = Host().Position().x;
  const float range = GetEntity()->GetAtk_dis();
  if (!HasOwnTargetRule()) return BestTarget(monsters, x, range);
  SortTargetsByPriority(monsters, x, range, enemyEOList);
  const int candidates = static_cast<int>(enemyEOList.size());
  // The rules below index into the list, so an empty one has to leave here.
  if (candidates == 0) return {};
  switch (WeaponID()) {
    // Draws from the front half of the order: five candidates give bounds of 0 and 2, and a single
    // one gives 0 and 0.
    case cfg::EquipType::huojian: return enemyEOList[Random::Range(0, candidates / 2)];
    // Takes the middle of the order: index 2 of five candidates, index 0 of one.
    case cfg::EquipType::xuanzhuanfeidun: return enemyEOList[candidates / 2];
    default: return GetRocketClusterTarget(enemyEOList);
  }
}

// Keep this in step with the switch in ChooseTarget: a weapon named here without a case there gets
// the cluster rule.
bool EquipEntityObject::HasOwnTargetRule() const {
  const int weapon = WeaponID();
  return weapon == cfg::EquipType::huojian || weapon == cfg::EquipType::xuanzhuanfeidun ||
         weapon == cfg::EquipType::zhongpao;
}

Handle<MonsterEntityObject> EquipEntityObject::GetRocketClusterTarget(const Monsters& candidates) const {
  // A small blast still looks for company within 2 units: a range of 1.2 searches 2, a range of 3
  // searches 3.
  const float radius = std::max(GetEntity()->GetBoomrange(), kSmallestCluster);
  return MostCrowdedTarget(candidates, radius);
}

void EquipEntityObject::OnUpdate() {
  if (_playerEntityObject->entity()->IsDead || cfg::EquipType::IsSupport(WeaponID())) return;
  const auto target = ChooseTarget();
  // Set even while a skill holds its target, so it tells whether there is anything to fire at now,
  // not whether the held target is still in range.
  isFindTarget = static_cast<bool>(target);
  if (!isFindTarget || !CanChangeTarget) return;
  SetTarget(target);
  targetTrans = target->HitPoint();
  if (_skeletonAnimation) Aim();
}

// The rig turns its barrel to wherever this bone is. The bone is held in the skeleton's own space, at the
// target's place in the piece times the skeleton's scale, and that scale then stretches or mirrors it again:
// a mirrored piece still aims at its target, and one scaled by k aims k times as far.
void EquipEntityObject::Aim() {
  const int aimBone = _skeletonAnimation->FindBone(aimBoneName);
  if (aimBone == RigBone::kNone) return;
  const Vec2 scale = _skeletonAnimation->GetScale();
  if (scale.x == 0 || scale.y == 0) return;  // a skeleton flattened to nothing has nowhere to aim
  const Vec2 wanted = _skeletonAnimation->Host().ToLocal(targetTrans->Position()) * scale;
  if (!_aim) _aim = _skeletonAnimation->BonePosition(aimBone) / scale;
  // At 60 frames a second this covers 15 / 60, a quarter of the way left, each frame. A frame
  // longer than 1/15 of a second is clamped to 1 and lands on the target instead of swinging past
  // it.
  _aim = Lerp(*_aim, wanted, Clamp01(Time::Delta() * kAimRate));
  _skeletonAnimation->PlaceBone(aimBone, *_aim * scale);
}

}  // namespace tarnwick
