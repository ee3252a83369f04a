/*
 * Connects the shop window to messages. OnEnable subscribes the view's redraw methods, some
 * directly and some through small handlers that redraw only what the message touches.
 * RefreshDailyGoods runs the other way: it shows a reward video, and RollGoodsAgain then changes
 * the hub's data and sends messages, one of which comes back here as a full redraw.
 */
#include "data/hubs/shop_hub.h"
#include "engine/ui/scrollbar.h"
#include "framework/log.h"
#include "framework/messages/red_point_event_define.h"
#include "framework/messages/shop_event_define.h"
#include "framework/messages/task_event_define.h"
#include "framework/messages/user_event_define.h"
#include "shell/global_config.h"
#include "shell/video/advertisement.h"
#include "ui/home/shop/shop_view.h"

namespace tarnwick {
namespace {

// A video that was not watched to its reward changes nothing.
void RollGoodsAgain(bool wasWatched) {
  if (!wasWatched) return;
  ShopHub& shop = ShopHub::Ins();
  shop.RefreshDailyGoods();
  // The recorded time lies AdTimeInterval seconds ahead of now, not at the moment of the roll.
  shop.ShopData().SetDailyGoodsRecordTime(DateTime::Now().AddSeconds(GlobalConfig::AdTimeInterval));
  TaskEventDefine::CompleteTask::SendEventMessage(TaskEventType::RefrashShop, 1);
  RedPointEventDefine::RefreshShopRedPoint::SendEventMessage();
  // Sent after the goods and the record time are written, so that the RefreshAll it triggers finds
  // both in place.
  ShopEventDefine::RefrashDailyShopData::SendEventMessage();
}

}  // namespace

REGISTER_WINDOW(ShopViewController);

void ShopViewController::OnEnable(const WindowArgs&) {
  using Self = ShopViewController;
  m_EventGroup.Listen<ShopEventDefine::BuyBox>(View().Get(), &ShopView::RefreshBoxLevel);
  m_EventGroup.Listen<ShopEventDefine::BuyCoin>(this, &Self::OnBuyCoin);
  m_EventGroup.Listen<ShopEventDefine::MoveCoinPos>(this, &Self::ScrollToCoins);
  m_EventGroup.Listen<ShopEventDefine::UpdateShopView>(
      this, [this] { View()->RefreshGoodsState(DateTime::Now()); });
  m_EventGroup.Listen<ShopEventDefine::RefrashDailyShopData>(View().Get(), &ShopView::RefreshAll);
  m_EventGroup.Listen<UserEventDefine::CurrencyChanged>(this, &Self::OnCurrencyChanged);
  m_EventGroup.Listen<UserEventDefine::SecondEvent>(this, &Self::OnSecond);
}

void ShopViewController::RefreshDailyGoods() {
  // Checked before the video, so that a player with no refreshes left is not shown one for
  // nothing.
  if (ShopHub::Ins().ShopData().RefreshTimes() <= 0) return Log::Warning("刷新次数为0，无法刷新");
  Advertisement::Instance().ShowRewardAd(
      {&ShopHub::Ins(), [](bool wasWatched) { RollGoodsAgain(wasWatched); }});
}

void ShopViewController::OnBuyCoin() {
  View()->RefreshCoinText();
  View()->RefreshCountdowns(DateTime::Now());
}

void ShopViewController::OnCurrencyChanged() {
  View()->RefreshBoxBtn();
  View()->RefreshCoinText();
  View()->RefreshGoodsCurrencyState();
}

void ShopViewController::OnSecond() {
  // The clock is read once, so that the countdowns and the goods' state are drawn for the same
  // moment.
  const DateTime now = DateTime::Now();
  View()->RefreshCountdowns(now);
  View()->RefreshGoodsDynamicState(now);
}

void ShopViewController::ScrollToCoins() {
  // Zero is one end of the scrollbar, not a computed position, so the coin packs must stay at that
  // end of the list.
  View()->Require<Scrollbar>("SafeArea/ShopScroll/Scrollbar")->SetValue(0);
}

}  // namespace tarnwick
