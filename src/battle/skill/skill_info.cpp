/*
 * Ends a skill by clearing its running flag, then either lets a waiting monster be removed or
 * sends its tree back to Idle.
 */
#include "battle/skill/skill_info.h"

#include "battle/ai/btree_component.h"
#include "battle/view/monster_entity_object.h"
#include "engine/scene/fields.h"

namespace tarnwick {

void SkillInfo::Describe(Fields& fields) {
  fields("skillName", skillName);
  fields("CanRotation", CanRotation);
}

void SkillInfo::SkillExit() {
  m_IsSkillRunning = false;
  if (!_commonEntityObject) return;
  const auto monster = _commonEntityObject->GetMonsterEntityObject();
  // A monster that has just been removed must not be given a new state.
  if (monster && monster->TryRemoveIfPendingAndAttackFinished()) return;
  // A monster that was stunned in mid-attack stays stunned.
  const auto mind = _commonEntityObject->getBTreeComponent();
  if (mind && !mind->IsIn(RoleStateType::Paralysis)) mind->ChageState(RoleStateType::Idle);
}

}  // namespace tarnwick
