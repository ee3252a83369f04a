/*
 * Carries a pooled monster through its lives: Init finds the parts, InitData binds the bar and the
 * reach to the new entity, StartAI sets it going and EndLife clears up. In between, OnUpdate ticks
 * the entity and asks for removal once the monster is left of the stage's leftSide. That removal
 * waits for a running attack, and two flags keep it from being asked for or carried out twice.
 * Missing parts are reported in Init, and the methods that use optional parts then pass over them.
 */
#include "battle/view/monster_entity_object.h"

#include "battle/ai/btree_component.h"
#include "battle/entity/monster_entity.h"
#include "battle/movement/move_base.h"
#include "battle/skill/skill_info.h"
#include "battle/skill/weapon_base.h"
#include "battle/view/health_bar.h"
#include "battle/view/player_entity_object.h"
#include "battle/view/required_parts.h"
#include "battle/world/battle_world.h"
#include "battle/world/car_generate.h"
#include "battle/world/game_world_manager.h"
#include "engine/animation/tween.h"
#include "engine/animation/world_skeleton.h"
#include "engine/physics/collider.h"
#include "framework/skeleton_animation_tools.h"

namespace tarnwick {
namespace {

constexpr float BossPhaseChaseDistanceBuffer = 0.5f;
constexpr Vec2 kFlinch{0.22f, 0};
constexpr float kFlinchTime = 0.16f;

EntityId CarId() { return CurrentBattle().GetPlayerEntityObject()->entity()->GetId(); }

}  // namespace

REGISTER_COMPONENT(MonsterEntityObject);

void MonsterEntityObject::Init() {
  CommonEntityObject::Init();
  Physics = Host().Find("Physics2D");
  _healthBar = Host().Find<HealthBar>("healthBar");
  BeatenPoint = Host().Find("BeatenPoint");
  _catchFireEffectSkeletonAnimation = Host().Find<WorldSkeleton>("CatchFireEffect");
  // An earlier life may have left the fire showing or the colliders closed, so each life sets both
  // afresh.
  if (_catchFireEffectSkeletonAnimation) _catchFireEffectSkeletonAnimation->Host().SetActive(false);
  SetColliderOpen(true);
  if (const auto missing = MissingMonsterParts(Host()); !missing.empty())
    LogError(DescribeMissingParts(Host().Path(), missing));
}

void MonsterEntityObject::InitData() {
  // Both flags have to fall here, or an object reused after a removal could not be removed again.
  _isPendingRemove = _isRemovingPending = false;
  RefreshHealthBar(0);
  SetAttackDistance();
}

// The weapon's box reaches from the monster as far to the left as it attacks.
void MonsterEntityObject::SetAttackDistance() {
  const auto box = getWeapon() ? getWeapon()->Host().Get<BoxCollider>() : nullptr;
  if (!box) return;  // Init has said so
  const float reach = entity()->GetAtk_dis();
  SceneObject& weapon = box->Host();
  box->SetSize({reach, box->Size().y});
  // The box is centred on the weapon, so a reach of 4 makes it 4 wide and puts the weapon at -2.
  weapon.SetLocalPosition({-reach / 2, weapon.LocalPosition().y});
}

void MonsterEntityObject::StartAI() {
  entity()->IsActive = true;
  getBTreeComponent()->SetStart(true);
}

void MonsterEntityObject::EndLife() {
  for (const auto& skeleton : {_skeletonAnimation, _catchFireEffectSkeletonAnimation}) {
    if (!skeleton) continue;
    // Callbacks go before the tracks, so that none belonging to the old life is left to answer
    // when the tracks are cleared.
    SkeletonAnimationTools::ClearDelegates(skeleton);
    skeleton->State().ClearTracks();
  }
  if (const auto skill = GetSkillInfo()) skill->Abandon();
  if (getMove()) getMove()->Exit();
  IsFlyingShieldDamageAdd = IsFlyingShieldCirRateAdd = false;
  SetTarget({});
  if (getBTreeComponent()) getBTreeComponent()->Destroy();
}

bool MonsterEntityObject::IsAlive() const { return entity() && !entity()->IsDead; }

// Needs a bound entity. Callers that may run without one check IsAlive first, as
// IsAliveFlyingMinion does.
const cfg::monster::Monster& MonsterEntityObject::Row() const {
  return static_cast<MonsterEntity&>(*entity()).Row();
}

void MonsterEntityObject::RefreshHealthBar(float damage) {
  if (!_healthBar || !_healthBar->HasItsParts()) return;  // Init has said so
  // A damage of exactly 0 means a new life: the bar is bound to the current entity and filled. Any
  // other amount only redraws it, and the amount itself is not used.
  if (damage == 0) _healthBar->InitData(entity());
  _healthBar->RefreshUI();
}

ObjectHandle MonsterEntityObject::GetHealthBarNode() const {
  return _healthBar ? ObjectHandle(_healthBar->Host()) : ObjectHandle();
}

ObjectHandle MonsterEntityObject::HitPoint() const {
  return BeatenPoint ? BeatenPoint : ObjectHandle(Host());
}

// Only the rig is knocked back; the monster stays where it is.
void MonsterEntityObject::Flinch() { PunchPosition(_skeletonAnimation->Host(), kFlinch, kFlinchTime, 1, 0); }

void MonsterEntityObject::SetColliderOpen(bool open) {
  if (Physics) Physics->SetActive(open);
}

void MonsterEntityObject::AddBuff(int buffId) {
  // The car is named as the source of the buff, so it has to be in the battle by now.
  if (!entity()->HasBuff(buffId)) WorldBase::AddBuff(buffId, entity()->GetId(), CarId());
}

void MonsterEntityObject::AddIndependentBuff(int buffId) {
  if (!entity()->IsHasIndependentBuff(buffId))
    WorldBase::AddIndependentBuff(buffId, entity()->GetId(), CarId(), 0);
}

bool MonsterEntityObject::IsInSkillState() const {
  return getBTreeComponent() && getBTreeComponent()->IsIn(RoleStateType::Skill);
}

void MonsterEntityObject::RequestRemoveAfterCurrentAttack() {
  if (_isPendingRemove || !IsAlive()) return;
  _isPendingRemove = true;
  // During an attack only the mark is left. Later requests return at the check above, so the
  // removal then depends on a call to TryRemoveIfPendingAndAttackFinished when the attack ends.
  if (!IsInSkillState()) RemovePendingMonster();
}

bool MonsterEntityObject::TryRemoveIfPendingAndAttackFinished() {
  if (!_isPendingRemove || !IsAlive()) return false;
  RemovePendingMonster();
  // True tells the caller that the monster has been removed and should not be given a next action.
  return true;
}

void MonsterEntityObject::RemovePendingMonster() {
  // The entity is checked first, so a call without one does not use up the single removal. The
  // exchange then stops a second call, including one made from within RemoveMonster.
  if (!entity() || std::exchange(_isRemovingPending, true)) return;
  _isPendingRemove = false;
  CurrentBattle().RemoveMonster(entity()->GetId());
}

bool MonsterEntityObject::IsAliveFlyingMinion() const {
  return IsAlive() && !isBoss && Row().MoveType == kFlies;
}

bool MonsterEntityObject::ShouldChasePlayerInBossPhase(float playerPositionX) const {
  // The distance is signed: with an AtkDistance of 3, a flyer more than 3.5 to the right of the
  // car gives chase, and one to its left does not. The buffer keeps a flyer at the very edge of
  // its reach from being sent off again.
  return IsAliveFlyingMinion() &&
         Host().Position().x - playerPositionX > Row().AtkDistance + BossPhaseChaseDistanceBuffer;
}

void MonsterEntityObject::ForceMoveToPlayer(Handle<CommonEntityObject> playerEntityObject) {
  if (!playerEntityObject || !getBTreeComponent()) return;
  SetTarget(playerEntityObject);
  ChangeState(RoleStateType::Move);
}

void MonsterEntityObject::OnUpdate() {
  if (!entity()) return;
  entity()->Tick(Time::Delta());
  const auto stage = CarGenerate::Instance();
  // Asked again every frame while the monster is past the line; the pending flag makes the repeats
  // harmless.
  if (stage && stage->leftSide && Host().Position().x < stage->leftSide->Position().x)
    RequestRemoveAfterCurrentAttack();
}

}  // namespace tarnwick
