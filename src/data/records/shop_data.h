#pragma once

#include <algorithm>
#include <string_view>

#include "data/db/base_db.h"
#include "data/records/goods_data.h"
#include "engine/core/date_time.h"
#include "engine/core/ordered_map.h"

namespace tarnwick {

// The shop's goods, daily allowances, cooldowns and box level. A cooldown is stored as the time at which it
// ends.
class ShopData : public BaseDB {
 public:
  engine::OrderedMap<int, std::shared_ptr<GoodsData>>& GoodsDic() { return _goodsDic; }

  // Refreshes of the goods left today.
  int RefreshTimes() const { return _refreshTimes; }
  void SetRefreshTimes(int value) { Store(_refreshTimes, std::max(value, 0)); }
  int BoxLevel() const { return _boxLevel; }
  void SetBoxLevel(int value) { Store(_boxLevel, std::max(value, 0)); }
  int BoxExp() const { return _boxExp; }
  void SetBoxExp(int value) { Store(_boxExp, std::max(value, 0)); }

  // Left today: coin packs by video, free big boxes and super boxes by video.
  int CoinNum() const { return _coinNum; }
  void SetCoinNum(int value) { Store(_coinNum, value); }
  int BigBoxFreeNum() const { return _bigBoxFreeNum; }
  void SetBigBoxFreeNum(int value) { Store(_bigBoxFreeNum, value); }
  int SuperBoxFreeNum() const { return _superBoxFreeNum; }
  void SetSuperBoxFreeNum(int value) { Store(_superBoxFreeNum, value); }
  int DailyGoodsTime() const { return _dailyGoodsTime; }
  void SetDailyGoodsTime(int value) { Store(_dailyGoodsTime, value); }

  // The cooldown of the coin pack by video.
  engine::DateTime LittleCoinRecordTime() const { return _littleCoinRecordTime; }
  void SetLittleCoinRecordTime(engine::DateTime value) { Store(_littleCoinRecordTime, value); }
  engine::DateTime LastRefrashTime() const { return _lastRefrashTime; }
  void SetLastRefrashTime(engine::DateTime value) { Store(_lastRefrashTime, value); }

  // The cooldown of the refresh by video.
  engine::DateTime DailyGoodsRecordTime() const { return _dailyGoodsRecordTime; }
  void SetDailyGoodsRecordTime(engine::DateTime value) { Store(_dailyGoodsRecordTime, value); }

  // The cooldown of each slot that is sold for a video.
  engine::OrderedMap<int, engine::DateTime>& GoodsRecordTimeDic() { return _goodsRecordTimeDic; }

  static constexpr std::string_view kClassName = "ShopData";
  static void Fields(auto field) {
    field("_goodsDic", &ShopData::_goodsDic);
    field("_refreshTimes", &ShopData::_refreshTimes);
    field("_boxLevel", &ShopData::_boxLevel);
    field("_boxExp", &ShopData::_boxExp);
    field("_coinNum", &ShopData::_coinNum);
    field("_bigBoxFreeNum", &ShopData::_bigBoxFreeNum);
    field("_superBoxFreeNum", &ShopData::_superBoxFreeNum);
    field("_dailyGoodsTime", &ShopData::_dailyGoodsTime);
    field("_littleCoinRecordTime", &ShopData::_littleCoinRecordTime);
    field("_lastRefrashTime", &ShopData::_lastRefrashTime);
    field("_dailyGoodsRecordTime", &ShopData::_dailyGoodsRecordTime);
    field("_goodsRecordTimeDic", &ShopData::_goodsRecordTimeDic);
  }

 private:
  engine::OrderedMap<int, std::shared_ptr<GoodsData>> _goodsDic;
  int _refreshTimes = 0;
  int _boxLevel = 1;
  int _boxExp = 0;
  int _coinNum = 0;
  int _bigBoxFreeNum = 0;
  int _superBoxFreeNum = 0;
  int _dailyGoodsTime = 0;
  engine::DateTime _littleCoinRecordTime;
  engine::DateTime _lastRefrashTime;
  engine::DateTime _dailyGoodsRecordTime;
  engine::OrderedMap<int, engine::DateTime> _goodsRecordTimeDic;
};

}  // namespace tarnwick
