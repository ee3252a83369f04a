#pragma once

#include <unordered_map>
#include <vector>

#include "battle/buff/buff.h"

namespace tarnwick {

// The buffs on one entity, oldest first.
class PlayerBufferList {
 public:
  void AddBuff(std::shared_ptr<Buff> buff);
  void RemoveBuff(BuffGuid guid);
  // For an entity that has left the battle: its buffs stay on it, but none can be removed any more, so none
  // undoes itself.
  void ClearBuff() { m_buffDict.clear(); }
  const std::vector<std::shared_ptr<Buff>>& Getbuffs() const { return m_buffs; }

  float CalculateReduceInjuries(float damageVal) const;
  // A buff lasts until its time is exceeded, and still acts in the tick that ends it.
  void Tick(float fElaps);

 private:
  std::unordered_map<BuffGuid, std::shared_ptr<Buff>> m_buffDict;
  std::vector<std::shared_ptr<Buff>> m_buffs;
  std::vector<BuffGuid> m_needRemoveBuffs;
};

}  // namespace tarnwick
