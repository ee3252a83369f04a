#pragma once

#include <string_view>
#include <vector>

#include "data/db/base_db.h"
#include "data/item_data.h"
#include "engine/core/date_time.h"
#include "engine/core/ordered_map.h"

namespace tarnwick {

// Today's prize wheel.
class PrizeWheelData : public BaseDB {
 public:
  // The prize drawn for each slot, and the slots already won.
  engine::OrderedMap<int, ItemData>& DailyItemDic() { return dailyItemDic; }
  std::vector<int>& GetList() { return getList; }

  // Whether today's spin by video was used.
  bool IsAD() const { return isAD; }
  void SetIsAD(bool value) { Store(isAD, value); }

  // The end of the re-roll's cooldown.
  engine::DateTime RefreshRecordTime() const { return refreshRecordTime; }
  void SetRefreshRecordTime(engine::DateTime value) { Store(refreshRecordTime, value); }

  static constexpr std::string_view kClassName = "PrizeWheelData";
  static void Fields(auto field) {
    field("dailyItemDic", &PrizeWheelData::dailyItemDic);
    field("getList", &PrizeWheelData::getList);
    field("isAD", &PrizeWheelData::isAD);
    field("refreshRecordTime", &PrizeWheelData::refreshRecordTime);
  }

 private:
  engine::OrderedMap<int, ItemData> dailyItemDic;
  std::vector<int> getList;
  bool isAD = false;
  engine::DateTime refreshRecordTime;
};

}  // namespace tarnwick
