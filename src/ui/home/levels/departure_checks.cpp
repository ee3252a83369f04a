/*
 * Holds the checks and messages for a battle that cannot start: empty equipment slots lead to a
 * prompt or to the guide, and missing power to a log entry.
 */
#include "ui/home/levels/departure_checks.h"

#include "data/hubs/user_hub.h"
#include "framework/log.h"
#include "framework/messages/game_guide_event_define.h"
#include "ui/battle/guide/game_guide_hub.h"
#include "ui/framework/popups/prompt_view.h"
#include "ui/framework/ui_manager.h"

namespace tarnwick {
namespace {

constexpr int kEmptySlotText = 2088;

}  // namespace

void PromptToFillSlots() { UIManager::Ins().Show<PromptViewController>({kEmptySlotText}); }

void GuideToFillSlots() {
  if (GameGuideHub::Ins().CanPromptNewEquip()) return GameGuideEventDefine::OnEquipEmpty::SendEventMessage();
  PromptToFillSlots();
}

bool RefuseWithoutPower(int cost) {
  // Having exactly the cost is enough: with a cost of 5, a power of 5 passes and 4 is refused.
  // Nothing is deducted here.
  const bool isShort = UserHub::Ins().GetPowerNum() < cost;
  if (isShort) Log::Info("体力数量不够");
  return isShort;
}

}  // namespace tarnwick
