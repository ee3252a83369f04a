/*
 * Builds a car's attributes by reading the value of each upgrade id from TbCarUp once, at
 * construction; after an upgrade a new CarAttr is needed.
 */
#include "data/hubs/car_attr.h"

#include "config/car_tables.h"
#include "shell/table_manager.h"

namespace tarnwick {
namespace {

// Takes the first entry of Attr and ignores the rest. A missing row or an empty list counts as 0.
float ValueOf(int upgradeID) {
  const auto* row = FindRow(AllTabs().TbCarUp, upgradeID);
  return row && !row->Attr.empty() ? row->Attr.front().AttrNum : 0;
}

}  // namespace

CarAttr::CarAttr(int healthID, int attackID, int ultiSkillAtkID, int ultiSkillCDID,
                 std::vector<int> unLockSkillIDList, bool isUnlockUltiSkill)
    : HealthID(healthID),
      AttackID(attackID),
      UltiSkillAtkID(ultiSkillAtkID),
      UltiSkillCDID(ultiSkillCDID),
      Health(ValueOf(healthID)),
      Attack(ValueOf(attackID)),
      UltiSkillAtk(ValueOf(ultiSkillAtkID)),
      UltiSkillCD(ValueOf(ultiSkillCDID)),
      UnLockSkillIDList(std::move(unLockSkillIDList)),
      IsUnlockUltiSkill(isUnlockUltiSkill) {}

}  // namespace tarnwick
