/*
 * Rolls the daily goods, sells them and the coin packs, and keeps their cooldowns and daily
 * counts. A purchase runs in stages: a test of the price or a video, then a reward popup, then a
 * callback that books it. State that must not change between the stages, such as the price and the
 * day of the offer, is copied into that callback. Each goods slot is a shared record, so a slot
 * rolled again while a popup is open is the same object the callback holds.
 */
#include "data/hubs/shop_hub.h"

#include "data/db/data_name_define.h"
#include "data/db/db_extension.h"
#include "data/db/local_db_manager.h"
#include "data/hub_presenter.h"
#include "data/hubs/user_hub.h"
#include "data/period_stamp.h"
#include "data/weighted_pick.h"
#include "framework/messages/equip_event_define.h"
#include "framework/messages/red_point_event_define.h"
#include "framework/messages/shop_event_define.h"
#include "shell/global_config.h"
#include "shell/table_manager.h"

namespace tarnwick {
namespace {

constexpr int kFullPercent = 100;

// Draws one sale entry by weight. A good with no row, no sale entries or no entry picked is
// charged in full.
int DrawSalePercent(int goodID) {
  const auto* row = FindRow(AllTabs().TbShopDay, goodID);
  const auto* sale = !row || row->BuySale.empty() ? nullptr : WeightedPick(row->BuySale);
  return sale ? sale->Sale : kFullPercent;
}

// Rounded up, in whole numbers: in floating point, 60 % of 100 would come to 61.
int Discounted(int price, int percent) {
  // Adding 99 before the division rounds up: 99 at 50 % gives 5049 / 100 = 50, while 100 at 60 %
  // gives 6099 / 100 = 60. The product is formed in 64 bits, so a large price cannot overflow
  // before Saturate.
  return Saturate((int64_t{price} * percent + kFullPercent - 1) / kFullPercent);
}

// Goods that were offered yesterday use up nothing of today's slot.
void TakeOneBuy(GoodsData& slot, const PeriodStamp& offered) {
  if (!offered.IsSameDay()) return;
  if (slot.BuyNum() > 0) slot.SetBuyNum(slot.BuyNum() - 1);
  // A slot whose row has a BuyMax of 0 starts with 0 buys, so its first purchase marks it sold.
  // RefreshGoods opens such a slot again on any roll that finds an offer.
  if (slot.BuyNum() <= 0) slot.SetIsSell(true);
}

void ShowGoods(const GoodsData& slot, Action book) {
  HubPresenter::Ins().ShowBoxGacha({{slot.ItemID(), slot.ItemNum()}}, {std::move(book)});
}

void AnnounceGoodsSold() {
  ShopEventDefine::UpdateShopView::SendEventMessage();
  EquipEventDefine::UpdateEquip::SendEventMessage();
}

// Only coins and diamonds have a balance to test. Any other currency passes here, and Pay then
// takes nothing for it.
bool CanPay(ShopCostType currency, int price) {
  if (currency == ShopCostType::Coin) return UserHub::Ins().GetCoinNum() >= price;
  if (currency == ShopCostType::Diamond) return UserHub::Ins().GetDiamondNum() >= price;
  return true;
}

void Pay(ShopCostType currency, int price) {
  if (currency == ShopCostType::Coin) UserHub::Ins().SubCoinNum(price);
  if (currency == ShopCostType::Diamond) UserHub::Ins().SubDiamondNum(price);
}

}  // namespace

ShopData& ShopHub::ShopData() {
  if (LoadOrCreate(_shopData, DataNameDefine::ShopData)) InitShopData();
  return *_shopData;
}

void ShopHub::InitShopData() {
  for (const auto& row : AllTabs().TbShopDay.DataList) {
    // RecordGoodsAd writes only to an entry that exists, so each good paid for with an ad gets one
    // here. An entry already present keeps its time.
    if (ShopCostType{row.CostType} == ShopCostType::Ad) ShopData().GoodsRecordTimeDic().try_emplace(row.ID);
  }
  RefrashAllDailyShopData();
}

void ShopHub::RefrashAllDailyShopData() {
  RefreshGoods(true);
  ResetDailyRefrashTimes();
  ResetDailyBuyCoinTimes();
  ResetDailyBuyBoxFreeTimes();
  ShopEventDefine::RefrashDailyShopData::SendEventMessage();
  Log::Info("刷新商店所有数据");
}

void ShopHub::ResetDailyRefrashTimes() { ShopData().SetRefreshTimes(GlobalConfig::DailyRefrashTime); }

void ShopHub::ResetDailyBuyCoinTimes() {
  // Without a row for this pack the count is 0, and BuyCoinWithVideo then turns the player away.
  const auto* pack = FindRow(AllTabs().TbShopGold, static_cast<int>(ShopType::LittleCoin));
  ShopData().SetCoinNum(pack ? pack->Daynum : 0);
}

void ShopHub::ResetDailyBuyBoxFreeTimes() {
  ShopData().SetBigBoxFreeNum(GlobalConfig::BigBoxDailyFreeTimes());
  ShopData().SetSuperBoxFreeNum(GlobalConfig::SuperBoxDailyFreeTimes());
}

void ShopHub::RefreshGoods(bool isAll) {
  for (const auto& row : AllTabs().TbShopDay.DataList) {
    const auto* offer = GetOneGoodsByPool(row.ID);
    const auto slot = GetGoodsData(row.ID);
    // In a partial roll, a slot with a BuyMax of 3 and one buy left gets a new item and price but
    // still has one buy left. A row with a BuyMax of 0 is set up afresh every time.
    const bool keepsBuys = !isAll && row.BuyMax != 0;
    if (keepsBuys && slot->IsSell()) continue;
    if (!offer) {
      // With no offer to show, the slot is closed with its old item still in it. If it is a
      // limited slot, it then counts as sold out and is skipped until a full roll.
      slot->SetIsSell(true);
      continue;
    }
    slot->SetItemID(offer->Itemid);
    slot->SetItemPrice(Discounted(offer->Price, DrawSalePercent(row.ID)));
    slot->SetItemNum(offer->Itemnum);
    if (keepsBuys) continue;
    slot->SetBuyNum(row.BuyMax);
    slot->SetIsSell(false);
  }
}

void ShopHub::RefreshDailyGoods() {
  ShopData().SetRefreshTimes(SaturatingSub(ShopData().RefreshTimes(), 1));
  RefreshGoods(false);
}

const cfg::itemchance::shop* ShopHub::GetOneGoodsByPool(int goodID) const {
  const auto* row = FindRow(AllTabs().TbShopDay, goodID);
  return row ? WeightedPick(row->Itemlist) : nullptr;
}

float ShopHub::GetOneGoodsSaleByPool(int goodID) const {
  // A drawn 70 comes back as 0.7. Each call draws anew, so the result need not match the price now
  // in the slot.
  return static_cast<float>(DrawSalePercent(goodID)) / kFullPercent;
}

std::shared_ptr<GoodsData> ShopHub::GetGoodsData(int goodID) {
  auto& slots = ShopData().GoodsDic();
  if (slots.contains(goodID)) return slots.at(goodID);

  std::shared_ptr<GoodsData> slot;
  // A slot has its own record under a key made from the good's id. Only a new one needs the id
  // set, which ADTime later reads to book the cooldown.
  if (LoadOrCreate(slot, DataNameDefine::ChildKey(DataNameDefine::GoodsData, goodID)))
    slot->SetGoodsID(goodID);
  DB_Extension::AddChange(slots, goodID, slot, ShopData());
  return slot;
}

bool ShopHub::BuyGoods(int goodID) {
  const auto* row = FindRow(AllTabs().TbShopDay, goodID);
  if (!row) return false;
  const ShopCostType currency{row->CostType};
  const auto slot = GetGoodsData(goodID);
  if (currency == ShopCostType::Ad) return ADTime(slot);

  // The price is fixed with the items: midnight may roll the slot again while the popup is open.
  const int price = slot->ItemPrice();
  if (!CanPay(currency, price)) {
    Log::Info("货币不够，无法购买");
    return false;
  }
  // The day is stamped when the popup opens. If midnight passes before the items are taken,
  // TakeOneBuy leaves the new day's buys alone, but the price shown is still charged.
  const auto book = [slot, currency, price, offered = PeriodStamp()] {
    TakeOneBuy(*slot, offered);
    Pay(currency, price);
    AnnounceGoodsSold();
  };
  ShowGoods(*slot, {this, book});
  Log::Info("购买{0}商品成功", slot->Name);
  return true;
}

bool ShopHub::ADTime(const std::shared_ptr<GoodsData>& goodsData) {
  const auto book = [this, goodsData, offered = PeriodStamp()] {
    TakeOneBuy(*goodsData, offered);
    RecordGoodsAd(goodsData->GoodsID());
    AnnounceGoodsSold();
    RedPointEventDefine::RefreshShopRedPoint::SendEventMessage();
  };
  // Shared with the answer, which may come long after this call has returned.
  const auto success = std::make_shared<bool>(false);
  // A watched video only opens the popup; the buy and the cooldown are booked when the items are
  // taken. A video that was not watched uses up nothing. The day of the offer is the one on which
  // the video was asked for.
  const auto onFinished = [=, this](bool wasWatched) {
    if (!wasWatched) return Log::Warning("观看广告失败");
    *success = true;
    ShowGoods(*goodsData, {this, book});
    Log::Info("观看广告成功");
  };
  HubPresenter::Ins().ShowRewardAd({this, onFinished});
  // This is true only if the video has already answered. One that ends later sets the shared flag
  // after false was returned, and its popup still opens.
  return *success;
}

void ShopHub::RecordGoodsAd(int goodsID) {
  // The stored time is the end of the cooldown, not its start: with a BuyCd of 60, a good booked
  // at 12:00:00 is free again at 12:01:00.
  DateTime* cooldownEnd = ShopData().GoodsRecordTimeDic().TryGet(goodsID);
  const auto* row = AllTabs().TbShopDay.GetOrDefault(goodsID);
  if (!cooldownEnd || !row) return;
  *cooldownEnd = DateTime::Now().AddSeconds(row->BuyCd);
  // The new time was written through a pointer into the map, past any setter, so the change has to
  // be passed on to the record here.
  DB_Extension::SaveChange(ShopData().GoodsRecordTimeDic(), ShopData());
}

bool ShopHub::IsGoodsAdCD(int goodsID, DateTime now) {
  return ShopData().GoodsRecordTimeDic().GetOr(goodsID) > now;
}

void ShopHub::BuyCoin(ShopType shopType, Callback<void(DateTime)> action) {
  const auto* pack = FindRow(AllTabs().TbShopGold, static_cast<int>(shopType));
  // A pack with no row or no coins does nothing. If Goldnum has several entries, only the first is
  // given.
  if (!pack || pack->Goldnum.empty()) return;
  const auto& row = *pack;
  const ItemCounts coins{{row.Goldnum.front().Id, row.Goldnum.front().Num}};
  const ShopCostType currency{row.Costtype};
  if (currency == ShopCostType::Ad) return BuyCoinWithVideo(coins, std::move(action));
  if (currency != ShopCostType::Diamond) return;
  if (!CanPay(currency, row.Costnum)) return Log::Info("钻石不够，无法购买");
  const auto book = [currency, price = row.Costnum] {
    Pay(currency, price);
    ShopEventDefine::BuyCoin::SendEventMessage();
  };
  HubPresenter::Ins().ShowBoxGacha(coins, {{this, book}});
}

void ShopHub::BuyCoinWithVideo(const ItemCounts& coins, Callback<void(DateTime)> action) {
  if (ShopData().CoinNum() <= 0) return Log::Info("购买金币次数用完了");
  // Unlike a diamond pack, this one is booked as soon as the video has been watched, without
  // waiting for the coins to be taken. The time is read once, so the cooldown and the action work
  // from the same moment.
  const auto onFinished = [this, coins, action = std::move(action)](bool wasWatched) {
    if (!wasWatched) return;
    HubPresenter::Ins().ShowBoxGacha(coins, {});
    const DateTime now = DateTime::Now();
    ShopData().SetCoinNum(ShopData().CoinNum() - 1);
    ShopData().SetLittleCoinRecordTime(now.AddSeconds(GlobalConfig::AdTimeInterval));
    action(now);
    ShopEventDefine::BuyCoin::SendEventMessage();
    RedPointEventDefine::RefreshShopRedPoint::SendEventMessage();
  };
  HubPresenter::Ins().ShowRewardAd({this, onFinished});
}

}  // namespace tarnwick
