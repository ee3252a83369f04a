#pragma once

#include <vector>

#include "battle/buff/buff.h"

namespace tarnwick {

// The buffs on one entity, oldest first.
class PlayerBufferList {
 public:
  void AddBuff(std::shared_ptr<Buff> buff);
  void RemoveBuff(BuffGuid guid);
  // For an entity that has left the battle: the buffs end without undoing anything.
  void ClearBuff() { m_buffs.clear(); }
  const std::vector<std::shared_ptr<Buff>>& Getbuffs() const { return m_buffs; }

  float CalculateReduceInjuries(float damageVal) const;
  // A buff lasts until its time is exceeded, and still acts in the tick that ends it.
  void Tick(float fElaps);

 private:
  std::vector<std::shared_ptr<Buff>> m_buffs;
  std::vector<BuffGuid> m_needRemoveBuffs;
};

}  // namespace tarnwick
