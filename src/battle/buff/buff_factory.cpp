/*
 * Finds templates by id with a linear search and hands out clones, so a running buff does not
 * change its template.
 */
#include "battle/buff/buff_factory.h"

#include <algorithm>

namespace tarnwick {

std::shared_ptr<Buff> BuffFactory::CreateBuff(int id) const {
  const Buff* templet = GetTemplet(id);
  return templet ? templet->Clone() : nullptr;
}

const Buff* BuffFactory::GetTemplet(int id) const {
  const auto found = std::ranges::find(m_aBuffList, id, &Buff::GetBuffID);
  return found == m_aBuffList.end() ? nullptr : &*found;
}

}  // namespace tarnwick
