#include "data/hubs/car_attr.h"

#include "config/car_tables.h"
#include "framework/log.h"
#include "shell/table_manager.h"

namespace tarnwick {
namespace {

// A save may name an upgrade that the tables have since dropped: that track then adds nothing.
float ValueOf(int upgradeID) {
  const auto* level = AllTabs().TbCarUp.GetOrDefault(upgradeID);
  if (level && !level->Attr.empty()) return level->Attr[0].AttrNum;
  Log::Error("the car's upgrade {0} has no value", upgradeID);
  return 0;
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
