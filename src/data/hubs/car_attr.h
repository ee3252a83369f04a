#pragma once

#include <vector>

namespace tarnwick {

// The attributes of a car, looked up from the upgrade rows that it has reached.
struct CarAttr {
  CarAttr(int healthID, int attackID, int ultiSkillAtkID, int ultiSkillCDID,
          std::vector<int> unLockSkillIDList, bool isUnlockUltiSkill);

  int HealthID;
  int AttackID;
  int UltiSkillAtkID;
  int UltiSkillCDID;
  float Health;
  float Attack;
  float UltiSkillAtk;
  float UltiSkillCD;
  std::vector<int> UnLockSkillIDList;  // The skills that its stars have brought, in their order.
  bool IsUnlockUltiSkill;
};

}  // namespace tarnwick
