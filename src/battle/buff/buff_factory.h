#pragma once

#include <vector>

#include "battle/buff/buff.h"
#include "framework/singleton.h"

namespace tarnwick {

// Makes buffs from the six templates and numbers them.
class BuffFactory : public Singleton<BuffFactory> {
 public:
  // Both give null for an id without a template.
  std::shared_ptr<Buff> CreateBuff(int id) const;
  const Buff* GetTemplet(int id) const;

  BuffGuid GenerateGUID() { return m_ulSourceGUID++; }

 private:
  const std::vector<Buff> m_aBuffList = {
      {BuffType::Xuanyun, "击晕敌人", 2, "StunBuffLogic"},
      {BuffType::JiTui, "击退效果", 0.1f, "RepelBuffLogic"},
      {BuffType::JianSu, "减速敌人", 3, "SlowBuffLogic"},
      {BuffType::YuanSuYiShang, "元素易伤", 3, "ElementalVulnerableBuffLogic"},
      {BuffType::ShangHaiJianMian, "伤害减免", 3, "DamageReductionBuffLogic"},
      {BuffType::RanShao, "燃烧效果", 3, "CatchFireBuffLogic"}};
  BuffGuid m_ulSourceGUID = 100000000;
};

}  // namespace tarnwick
