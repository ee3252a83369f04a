/*
 * Draws the shop's three blocks, boxes, daily goods and coin packs, and hands purchases to the
 * shop hub. OnInit finds the widgets and binds the buttons, so it must run before any refresh,
 * since these use the stored handles unchecked. RefreshAll redraws everything, while the narrower
 * refreshes serve a single block, the cards' state or the clock. Counts, levels and cooldown ends
 * are read from the hubs again; the view remembers the last box level shown so that it can
 * celebrate a rise.
 */
#include "ui/home/shop/shop_view.h"

#include "data/hubs/shop_hub.h"
#include "data/hubs/user_hub.h"
#include "data/saturate.h"
#include "engine/ui/image.h"
#include "shell/global_config.h"
#include "shell/table_manager.h"
#include "ui/framework/celebration.h"
#include "ui/framework/qb_button.h"
#include "ui/framework/rich_text.h"
#include "ui/framework/ui_manager.h"
#include "ui/home/progress_text.h"
#include "ui/home/shop/box_drop_view.h"
#include "ui/home/shop/price_button.h"

namespace tarnwick {
namespace {

constexpr int kRefreshesLeftText = 2062;
constexpr int kResetInText = 2063;
constexpr int kCoinPacksLeftText = 2065;
// The countdown runs to this long after midnight, not to midnight itself.
constexpr int kResetLagSeconds = 5;

ShopData& Shop() { return ShopHub::Ins().ShopData(); }

int Diamonds() { return UserHub::Ins().GetDiamondNum(); }

// A pack that the tables lack is logged once as the shop opens and is then never on offer.
const cfg::shopgold::ShopGold* CoinPack(ShopType pack) {
  return AllTabs().TbShopGold.GetOrDefault(static_cast<int>(pack));
}

bool CanBuy(ShopType pack) {
  const auto* row = CoinPack(pack);
  return row && Diamonds() >= row->Costnum;
}

// Each unit without leading zeros. Just after midnight the next reset is a whole day away, which counts as
// hours rather than wrapping round to none.
std::string UntilReset(TimeSpan gap) {
  // One hour, two minutes and four seconds gives 1:2:4; a gap of a day and five seconds gives
  // 24:0:5, since TotalHours includes the day.
  return Format("{0}:{1}:{2}", static_cast<int>(gap.TotalHours()), gap.Minutes(), gap.Seconds());
}

// Gives whether the cooldown still runs; only then is it shown.
bool ShowCooldown(RichText& text, TimeSpan left) {
  // Cut to whole seconds: 1.9 seconds left shows 1, while 0.9 gives 0 and counts as over. An end
  // already past would be negative and is raised to 0.
  const int seconds = Saturate(std::max<int64_t>(left.Ticks() / TimeSpan::kTicksPerSecond, 0));
  text.SetText(Int_Extension::ToTimeString(seconds));
  text.Host().SetActive(seconds > 0);
  return seconds > 0;
}

}  // namespace

void ShopView::OnInit() {
  const ObjectHandle content = Require("SafeArea/ShopScroll/Viewport/Content");
  InitComBox(content->Require("Box"));
  InitComDaily(content->Require("Daily"));
  InitComCoin(content->Require("Coin"));
}

void ShopView::InitComBox(ObjectHandle block) {
  boxs = block->Require("Goods");
  m_BoxLevel = block->Require("Prompt/Level/BG");
  const auto bind = [this](const char* path, ShopType box, bool isAd) {
    const auto button = boxs->Require<QbButton>(path);
    button->ClearAddListener({this, [=, this] {
                                // RefreshBoxBtn goes along as the callback, so that the prices,
                                // free boxes and level can be redrawn after a purchase.
                                ShopHub::Ins().BuyBox(box, isAd, {this, &ShopView::RefreshBoxBtn});
                              }});
    return button;
  };
  BigBoxBuyBtn = bind("BigBox/BuyBtn", ShopType::BigBox, false);
  SuperBoxBuyBtn = bind("SuperBox/BuyBtn", ShopType::SuperBox, false);
  SuperBoxADBtn = bind("SuperBox/ADBtn", ShopType::SuperBox, true);
  block->Require<QbButton>("Prompt/BoxInfoBtn")
      ->ClearAddListener({this, [] { UIManager::Ins().Show<BoxDropViewController>(); }});
}

void ShopView::InitComDaily(ObjectHandle block) {
  m_DailyPrompt = block->Require("Prompt");
  m_GoodsCells = {block->Require("Goods"), LoadAsset<Template>("Prefab/UI/Cell/GoodsCell")};
  refrashGoodsBtn = m_DailyPrompt->Require<QbButton>("RefreshBtn");
  refrashGoodsBtn->ClearAddListener({Ctrl<ShopViewController>(), &ShopViewController::RefreshDailyGoods});
}

void ShopView::InitComCoin(ObjectHandle block) {
  m_Coins = block->Require("Goods");
  const auto bind = [this](const char* name, ShopType pack) {
    const ObjectHandle card = m_Coins->Require(name);
    const auto button = card->Require<QbButton>("BuyBtn");
    const auto* row = FindRow(AllTabs().TbShopGold, static_cast<int>(pack));
    // A pack without a row or coins gets no text and no listener, but its button is still
    // returned, as RefreshCoinText uses all three handles.
    if (!row || row->Goldnum.empty()) return button;
    card->Require<RichText>("Amount")->SetText(Format("X{0}", row->Goldnum.front().Num));
    card->Require<RichText>("BuyBtn/Text")->SetText(row->Costnum);
    button->ClearAddListener({this, [pack] { ShopHub::Ins().BuyCoin(pack); }});
    return button;
  };
  LittleCoin = bind("LittleCoin", ShopType::LittleCoin);
  MediumCoin = bind("MediumCoin", ShopType::MediumCoin);
  LargeCoin = bind("LargeCoin", ShopType::LargeCoin);
}

void ShopView::RefreshAll() {
  RefreshDailyGoodsShow();
  RefreshDailyGoodsTimesText();
  RefreshCoinText();
  RefreshBoxBtn();
  RefreshCountdowns(DateTime::Now());
}

void ShopView::RefreshBoxBtn() {
  if (const auto* box = ShopHub::FindBox(ShopType::BigBox, Shop().BoxLevel())) {
    const bool isFree = Shop().BigBoxFreeNum() > 0;
    SceneObject& button = BigBoxBuyBtn->Host();
    const auto cost = button.Require<RichText>("Cost");
    isFree ? ShowFree(*BigBoxBuyBtn, cost) : ShowPrice(*BigBoxBuyBtn, cost, box->Cost);
    button.Require<Image>("Icon")->SetSprite(LoadSprite("CommonAtlas", isFree ? "gift" : "gem"));
    // Set after the painting, which puts back the lock it found. A free box is open whatever the
    // balance; otherwise a cost of 100 with 80 diamonds locks it.
    BigBoxBuyBtn->SetLock(!isFree && Diamonds() < box->Cost);
    BigBoxBuyBtn->SetRedPointActive(isFree);
  }
  if (const auto* box = ShopHub::FindBox(ShopType::SuperBox, Shop().BoxLevel())) {
    ShowPrice(*SuperBoxBuyBtn, SuperBoxBuyBtn->Host().Require<RichText>("Cost"), box->Cost);
    SuperBoxBuyBtn->SetLock(Diamonds() < box->Cost);
    // This button depends on the free boxes left, not on diamonds, so it can be open while the
    // priced one is locked.
    SetOnOffer(*SuperBoxADBtn, Shop().SuperBoxFreeNum() > 0);
    ShowOneVideo(*SuperBoxADBtn, SuperBoxADBtn->Host().Require<RichText>("Text"));
  }
  RefreshBoxLevel();
}

void ShopView::RefreshBoxLevel() {
  const int level = Shop().BoxLevel();
  const auto* row = AllTabs().TbGachaUp.GetOrDefault(level);
  if (!row) return;
  m_BoxLevel->Require<RichText>("LevelText")->SetText(Format("LV{0}", level));
  Image& bar = *m_BoxLevel->Require<Image>("Slider");
  RichText& label = *m_BoxLevel->Require<RichText>("Slider/Text");
  // The top level is the one with no row after it, so there is no next goal to fill the bar
  // towards.
  if (AllTabs().TbGachaUp.GetOrDefault(level + 1)) {
    ShowFragmentProgress(bar, label, Shop().BoxExp(), row->NeedExp);
  } else {
    ShowFullyGrown(bar, label);
  }
  // With nothing shown yet, value_or gives the current level, so the first draw plays nothing.
  // After 3 has been shown, 4 plays the burst once, as the next line stores 4.
  if (level > _shownBoxLevel.value_or(level)) m_BoxLevel->Require<Celebration>("Burst")->Play();
  _shownBoxLevel = level;
}

void ShopView::RefreshDailyGoodsShow() {
  // The capture takes the time once, so all cards judge their cooldowns at the same moment.
  m_GoodsCells.Show(AllTabs().TbShopDay.DataList, [now = DateTime::Now()](GoodsCell& cell, const auto& row) {
    cell.Bind(ShopHub::Ins().GetGoodsData(row.ID), now);
  });
}

void ShopView::RefreshDailyGoodsTimesText() {
  RefreshDailyGoodsBtnState(ShopHub::Ins().IsDailyGoodsAdCD());
  SetLanguage(m_DailyPrompt->Require<RichText>("RefreshBtn/Text"), kRefreshesLeftText,
              Format("{0}/{1}", Shop().RefreshTimes(), GlobalConfig::DailyRefrashTime));
}

void ShopView::RefreshDailyGoodsBtnState(bool isCoolingDown) {
  SetOnOffer(*refrashGoodsBtn, !isCoolingDown && Shop().RefreshTimes() > 0);
}

void ShopView::RefreshGoodsState(DateTime now) {
  m_GoodsCells.ForEachShown([now](GoodsCell& cell) { cell.RefreshState(now); });
}

void ShopView::RefreshGoodsDynamicState(DateTime now) {
  m_GoodsCells.ForEachShown([now](GoodsCell& cell) { cell.RefreshDynamicState(now); });
}

void ShopView::RefreshGoodsCurrencyState() {
  m_GoodsCells.ForEachShown([](GoodsCell& cell) { cell.RefreshCurrencyState(); });
}

void ShopView::RefreshCoinText() {
  SetLanguage(LittleCoin->Host().Require<RichText>("Text"), kCoinPacksLeftText, Shop().CoinNum());
  RefreshLittleCoinBtnState(ShopHub::Ins().IsLittleCoinAdCD());
  // The little pack depends on its cooldown and count, these two on the diamonds held, so a change
  // in diamonds calls for this refresh.
  SetOnOffer(*MediumCoin, CanBuy(ShopType::MediumCoin));
  SetOnOffer(*LargeCoin, CanBuy(ShopType::LargeCoin));
}

void ShopView::RefreshLittleCoinBtnState(bool isCoolingDown) {
  SetOnOffer(*LittleCoin, !isCoolingDown && Shop().CoinNum() > 0);
}

void ShopView::RefreshCountdowns(DateTime now) {
  // At 22:58:01 the end is 24:00:05, so the gap is 1:02:04. From midnight on, the date is the new
  // day's and the count runs to the night after.
  const TimeSpan gap = now.Date().AddSeconds(kResetLagSeconds).AddDays(1) - now;
  RefreshDayTime(gap);
  RefreshBoxTime(gap);
  RefreshDailyGoodsTime(now);
  RefreshLittleTime(now);
}

void ShopView::RefreshDayTime(TimeSpan gap) {
  SetLanguage(m_DailyPrompt->Require<RichText>("RefreshTime/Time"), kResetInText, UntilReset(gap));
}

// Until the free video box comes back.
void ShopView::RefreshBoxTime(TimeSpan gap) {
  const auto superBoxTime = boxs->Require<RichText>("SuperBox/RefrashTime");
  superBoxTime->SetText(UntilReset(gap));
  // While a free box is left there is nothing to wait for, so the text is hidden.
  superBoxTime->Host().SetActive(Shop().SuperBoxFreeNum() <= 0);
}

void ShopView::RefreshDailyGoodsTime(DateTime now) {
  // The record time is the moment the cooldown ends. ShowCooldown draws what is left and its
  // answer goes to the button, so text and button change in the same call.
  RefreshDailyGoodsBtnState(
      ShowCooldown(*m_DailyPrompt->Require<RichText>("Time"), Shop().DailyGoodsRecordTime() - now));
}

void ShopView::RefreshLittleTime(DateTime now) {
  // The button needs packs left as well, so the end of the cooldown alone does not open it.
  RefreshLittleCoinBtnState(
      ShowCooldown(*m_Coins->Require<RichText>("LittleCoin/Time"), Shop().LittleCoinRecordTime() - now));
}

}  // namespace tarnwick
