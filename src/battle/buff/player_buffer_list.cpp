/*
 * Keeps an entity's buffs in a vector for order and in a map for removal by GUID. A buff acts on
 * its host when added, is ticked here, and undoes itself through OnLost when removed.
 */
#include "battle/buff/player_buffer_list.h"

#include <ranges>

namespace tarnwick {

void PlayerBufferList::AddBuff(std::shared_ptr<Buff> buff) {
  buff->OnTake(buff->GetHostEntity());
  m_buffDict[buff->GetGUID()] = buff;
  m_buffs.push_back(std::move(buff));
}

// A GUID that a caller chose may have been given twice; all its buffs go, the newest first.
void PlayerBufferList::RemoveBuff(BuffGuid guid) {
  if (m_buffDict.erase(guid) == 0) return;
  std::vector<std::shared_ptr<Buff>> lost;
  for (const auto& buff : m_buffs | std::views::reverse) {
    if (buff->GetGUID() == guid) lost.push_back(buff);
  }
  // The list is cleaned before OnLost runs; `lost` keeps the buffs alive until then.
  std::erase_if(m_buffs, [guid](const auto& buff) { return buff->GetGUID() == guid; });
  for (const auto& buff : lost) buff->OnLost(buff->GetHostEntity());
}

// Each buff sees the full damage, so reductions add up: 20% and 30% of 100 take off 50, not 44.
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
  // Removal waits for the loop above to end, because it erases from the vector being walked.
  for (const BuffGuid guid : m_needRemoveBuffs) RemoveBuff(guid);
}

}  // namespace tarnwick
