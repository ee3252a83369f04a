/*
 * Ties a weapon to the skill and role that use it, and remembers the ids of the roles it has hit.
 * Arm makes the tie, EnemyOf and IsBeaten let subclasses filter contacts, and OnAttack records a
 * hit before passing it to the skill.
 */
#include "battle/skill/weapon_base.h"

#include <algorithm>

#include "battle/entity/damage_mng.h"
#include "battle/skill/skill_info.h"
#include "battle/view/common_entity_object.h"
#include "engine/physics/collider.h"

namespace tarnwick {

void WeaponBase::Reset() {
  m_BeatenIDList.clear();
  EnergyEEOIDList.clear();
  EnergyMatrixATKAddition = 0;
}

void WeaponBase::Init(Handle<CommonEntityObject> entityObject, Handle<SkillInfo> skill,
                      const CreateItemData& data) {
  // Arm also sets HostEntity, from the skill, so the entity passed in has to be assigned
  // afterwards to prevail.
  Arm(*skill);
  HostEntity = entityObject;
  ItemData = data;
  if (data.isCreateByEnergyMatrix) EnergyEEOIDList = data.EnergyMatrixIDList;
}

void WeaponBase::Arm(SkillInfo& skill) {
  skillInfo = skill;
  SkillID = skill.skillName;
  HostEntity = skill.GetEntityObject();
}

bool WeaponBase::IsBeaten(Handle<CommonEntityObject> obj) const {
  return !obj || std::ranges::count(m_BeatenIDList, obj->GetId()) > 0;
}

void WeaponBase::AddBeatenList(int id) {
  if (std::ranges::count(m_BeatenIDList, id) == 0) m_BeatenIDList.push_back(id);
}

Handle<CommonEntityObject> WeaponBase::EnemyOf(const Collider& collider) const {
  const auto role = CommonEntityObject::GetCommandEntityObject(collider.Host());
  // A weapon whose host is gone has no enemies, and it never counts its own host as one.
  const bool isEnemy = role && HostEntity && role != HostEntity &&
                       CampRelation::IsEnemy(role->GetCamp(), HostEntity->GetCamp());
  return isEnemy ? role : nullptr;
}

void WeaponBase::OnAttack(CommonEntityObject& kBeatenObject, CommonEntityObject& kAttackerObject,
                          WeaponBase* kWeapon, Vec2 collisionPoint) {
  AddBeatenList(kBeatenObject.GetId());
  if (!SkillID.empty() && skillInfo)
    skillInfo->OnAttack(kBeatenObject, kAttackerObject, kWeapon, collisionPoint);
}

}  // namespace tarnwick
