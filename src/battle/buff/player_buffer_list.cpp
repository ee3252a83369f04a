#include "battle/buff/player_buffer_list.h"

#include <algorithm>

namespace tarnwick {

void PlayerBufferList::AddBuff(std::shared_ptr<Buff> buff) {
  buff->OnTake(buff->GetHostEntity());
  m_buffs.push_back(std::move(buff));
}

void PlayerBufferList::RemoveBuff(BuffGuid guid) {
  const auto found = std::ranges::find(m_buffs, guid, &Buff::GetGUID);
  if (found == m_buffs.end()) return;
  const auto buff = *found;
  m_buffs.erase(found);
  buff->OnLost(buff->GetHostEntity());
}

float PlayerBufferList::CalculateReduceInjuries(float damageVal) const {
  float sum = 0;
  for (const auto& buff : m_buffs)
    sum += buff->GetLogic().ReduceInjuries(buff->GetHostEntity(), *buff, damageVal);
  return sum;
}

void PlayerBufferList::Tick(float fElaps) {
  m_needRemoveBuffs.clear();
  for (const auto& buff : m_buffs) {
    buff->CurrentTime += fElaps;
    buff->CurrentIntervalTime += fElaps;
    if (buff->GetMaxTime() < buff->CurrentTime) m_needRemoveBuffs.push_back(buff->GetGUID());
    buff->GetLogic().OnTick(buff->GetHostEntity(), *buff);
    if (buff->GetIntervalTime() > 0 && buff->GetIntervalTime() < buff->CurrentIntervalTime) {
      buff->CurrentIntervalTime = 0;
      buff->OnInterval(buff->GetHostEntity());
    }
  }
  for (const BuffGuid guid : m_needRemoveBuffs) RemoveBuff(guid);
}

}  // namespace tarnwick
