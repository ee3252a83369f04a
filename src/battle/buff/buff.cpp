/*
 * Turns a template into a buff that can run, with clocks at zero and fresh logic.
 */
#include "battle/buff/buff.h"

namespace tarnwick {

std::shared_ptr<Buff> Buff::Clone() const {
  auto copy = std::make_shared<Buff>(*this);
  copy->CurrentTime = copy->CurrentIntervalTime = 0;
  copy->m_kLogic = BuffLogicFactory::GetBuffLogic(m_sLogicName);
  return copy;
}

}  // namespace tarnwick
