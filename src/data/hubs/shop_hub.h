#pragma once

#include "config/shop_tables.h"
#include "data/item_data.h"
#include "data/records/shop_data.h"
#include "engine/core/callback.h"
#include "framework/enums.h"
#include "framework/singleton.h"

namespace tarnwick {

// The shop's daily goods, coin packs and boxes. A purchase tests its price and opens a reward popup; it is
// paid and booked when the player takes the items, so one that is never taken costs nothing. Whether a slot
// is sold out or cooling down is for its button to test.
class ShopHub : public BaseSingleton<ShopHub> {
 public:
  tarnwick::ShopData& ShopData();
  void RefrashAllDailyShopData();
  void ResetDailyRefrashTimes();
  void ResetDailyBuyCoinTimes();
  void ResetDailyBuyBoxFreeTimes();

  // Rolls the daily goods. Unless `isAll`, a limited slot keeps its buys left, and stays as it is when sold
  // out.
  void RefreshGoods(bool isAll);
  // Spends one of the day's refreshes.
  void RefreshDailyGoods();
  const cfg::itemchance::shop* GetOneGoodsByPool(int goodID) const;
  // The share of the price that is charged.
  float GetOneGoodsSaleByPool(int goodID) const;
  // Never null: a slot is made on first use.
  std::shared_ptr<GoodsData> GetGoodsData(int goodID);

  // True when the popup has opened; after a video that happens later, if at all.
  bool BuyGoods(int goodID);
  bool ADTime(const std::shared_ptr<GoodsData>& goodsData);
  void RecordGoodsAd(int goodsID);
  // The action runs only for a pack that a video has paid for.
  void BuyCoin(ShopType shopType, Callback<void(DateTime)> action = {});

  bool IsGoodsAdCD(int goodsID, DateTime now);
  bool IsLittleCoinAdCD() { return ShopData().LittleCoinRecordTime() > DateTime::Now(); }
  bool IsDailyGoodsAdCD() { return ShopData().DailyGoodsRecordTime() > DateTime::Now(); }

  // Null if the table has no such box.
  static const cfg::gacha::Gacha* FindBox(ShopType type, int level);
  // True when a popup was opened or a video asked for. The action runs once the box is paid for.
  bool BuyBox(ShopType boxType, bool isAd, const Action& action = {});
  int GetBoxLevel() { return ShopData().BoxLevel(); }
  void UpgradeBoxLevel(int num);
  // Gains one level at most; what is left over waits for the next call.
  void AddBoxExp(int exp);

  // The quality entries that take part in one draw from a box, the items of one draw, and one item of a pool.
  std::vector<cfg::item::gacha> GetPoolListByGacha(ShopType shopType, int boxLevel) const;
  ItemCounts GetItemListByPool(ShopType shopType, int boxLevel) const;
  int GetOneItemByPool(const std::vector<cfg::item::list>& pool) const;

 private:
  using Box = cfg::gacha::Gacha;

  void InitShopData();
  void BuyCoinWithVideo(const ItemCounts& coins, Callback<void(DateTime)> action);

  bool BuyBigBox(const Box& box, const Action& action);
  bool BuySuperBox(const Box& box, const Action& action);
  bool BuySuperBoxWithVideo(const Box& box, const Action& action);
  void ShowBox(const Box& box, Action book);
  bool IsTopBoxLevel();

  std::shared_ptr<tarnwick::ShopData> _shopData;
};

}  // namespace tarnwick
