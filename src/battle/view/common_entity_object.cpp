/*
 * Ties a combatant's scene objects together and passes orders on to them. Init finds the parts,
 * most of which may be missing, and the other methods check for that before use. A skill is chosen
 * by name first and started through StartSkill afterwards.
 */
#include "battle/view/common_entity_object.h"

#include "battle/ai/btree_component.h"
#include "battle/entity/monster_entity.h"
#include "battle/entity/player_entity.h"
#include "battle/movement/move_base.h"
#include "battle/skill/skill_info.h"
#include "battle/skill/weapon_base.h"
#include "battle/view/monster_entity_object.h"
#include "engine/animation/world_skeleton.h"
#include "engine/physics/character_controller.h"
#include "engine/physics/collider.h"

namespace tarnwick {

REGISTER_COMPONENT(BoxEntityObject);

void CommonEntityObject::Init() {
  _controller = Host().Get<CharacterController>();
  if (_controller) _controller->slopeLimit = 0;
  _moveBase = Host().Find<MoveBase>("Move");
  _skeletonAnimation = Host().Find<WorldSkeleton>("Animation");
  _weapon = Host().Find<WeaponBase>("WeaponPoint/Weapon");
  if (_weapon) _weapon->Host().SetActive(false);
  RegisterSkills(Host().Find("Skill"));
  _paralyEffect = Host().Find("ParalyEffect");
  // Comes after the lookup of the effect, so that the effect is switched off too and not just the
  // flag.
  SetParalysisState(false, nullptr);
  Line = Host().Find("Line");
}

void CommonEntityObject::RegisterSkills(ObjectHandle holder) {
  if (!holder) return;
  // Of two skills with the same name the first one found stays, since emplace does not overwrite.
  for (const auto& skill : holder->GetAll<SkillInfo>()) skillDict.emplace(skill->skillName, skill);
}

void CommonEntityObject::InitData(int id, RoleType roleType, Camp camp) {
  _id = id;
  _roleType = roleType;
  _camp = camp;
}

void CommonEntityObject::ChangeState(RoleStateType stateType) {
  if (_bTreeComponent) _bTreeComponent->ChageState(stateType);
}

void CommonEntityObject::FlashHit() {
  // After a flash at 1.0 seconds a hit at 1.1 is ignored and one at 1.25 flashes again. Ignored
  // hits do not push the next flash back. Without a skeleton there is no Flinch either.
  if (!_skeletonAnimation || Time::Now() < _nextFlash) return;
  _nextFlash = Time::Now() + kFlashInterval;
  _skeletonAnimation->Flash();
  Flinch();
}

MonsterEntity* CommonEntityObject::GetMonsterEntity() const {
  // Gives null for an entity of another kind and also before an entity has been set.
  return dynamic_cast<MonsterEntity*>(_entity.get());
}

PlayerEntity* CommonEntityObject::GetPlayerEntity() const {
  return dynamic_cast<PlayerEntity*>(_entity.get());
}

Handle<MonsterEntityObject> CommonEntityObject::GetMonsterEntityObject() {
  return dynamic_cast<MonsterEntityObject*>(this);
}

Handle<SkillInfo> CommonEntityObject::GetSkillInfo() const {
  const auto found = skillDict.find(_skillName);
  return found == skillDict.end() ? nullptr : found->second;
}

Handle<SkillInfo> CommonEntityObject::StartSkill() {
  const auto skill = GetSkillInfo();
  if (skill) {
    // The owner goes in first, because a skill may read it as soon as it starts, as UltimateSkill
    // does.
    skill->SetCommonEntityObject(this);
    skill->SkillStart();
  }
  return skill;
}

void CommonEntityObject::SetParalysisState(bool state, const cfg::buff::Buff* buff) {
  _paralysisStates = state;
  // Only the pointer is kept, so the row must stay alive for as long as the paralysis refers to
  // it.
  _paralyBuff = buff;
  SetParalyEffect(state);
}

void CommonEntityObject::SetParalyEffect(bool active) {
  if (_paralyEffect) _paralyEffect->SetActive(active);
}

// Does not call the base Init, so a box has no skeleton, weapon or skills, and the null checks
// above make FlashHit and StartSkill do nothing.
void BoxEntityObject::Init() { _collider2D = Host().Get<BoxCollider>(); }

}  // namespace tarnwick
