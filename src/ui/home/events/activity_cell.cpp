/*
 * Runs the events tab's card for the endless road: it shows sample prizes, keeps a red point on
 * its button and opens the endless popup. The button has to be found before the first
 * RefreshRedPoint, which also runs on each event listened for.
 */
#include "ui/home/events/activity_cell.h"

#include "data/hubs/equip_hub.h"
#include "data/hubs/level_hub.h"
#include "framework/messages/red_point_event_define.h"
#include "framework/messages/user_event_define.h"
#include "ui/framework/item_cell.h"
#include "ui/framework/qb_button.h"
#include "ui/framework/ui_manager.h"
#include "ui/home/events/endless_pop_view.h"
#include "ui/home/levels/departure_checks.h"

namespace tarnwick {
namespace {

constexpr std::array kPrizes{ItemID::Coin, ItemID::Diamond, ItemID::Power};
constexpr float kPrizeScale = 0.9f;

}  // namespace

REGISTER_COMPONENT(ActivityCell);

void ActivityCell::OnStart() {
  startBtn = Require<QbButton>("StartBtn");
  startBtn->ClearAddListener({this, &ActivityCell::Enter});
  RefreshRedPoint();
  // Prizes go to the cells in child order, so the template needs at least three ItemCells; further
  // ones are left as they are.
  const auto cells = Require("Items")->GetAllInChildren<ItemCell>();
  for (size_t i = 0; i < kPrizes.size(); ++i) cells.at(i)->Init(kPrizes[i], 0, true, kPrizeScale);
  m_EventGroup.Listen<RedPointEventDefine::ActivityRedPoint, UserEventDefine::RefrashAllDaily>(
      this, &ActivityCell::RefreshRedPoint);
}

void ActivityCell::RefreshRedPoint() {
  startBtn->SetRedPointActive(!LevelHub::Ins().IsGetAllEndlessReward());
}

void ActivityCell::Enter() {
  // With a slot still empty, the player is guided to fill it and the popup stays closed.
  if (!EquipHub::Ins().IsEquipedFill()) return GuideToFillSlots();
  UIManager::Ins().Show<EndlessPopController>();
}

}  // namespace tarnwick
