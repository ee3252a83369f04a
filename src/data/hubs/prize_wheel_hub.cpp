#include "data/hubs/prize_wheel_hub.h"

#include "config/shop_tables.h"
#include "data/db/data_name_define.h"
#include "data/db/db_extension.h"
#include "data/db/local_db_manager.h"
#include "engine/core/random.h"
#include "shell/table_manager.h"

namespace tarnwick {
namespace {

constexpr ItemData kNoPrize{0, 1};

// Goes over the candidates, each of which is hit with a chance of its weight in the total, until a pass hits
// any, and returns that pass's hits. Empty when no candidate has a weight.
template <class Entry>
std::vector<const Entry*> DrawHits(const std::vector<const Entry*>& candidates) {
  int total = 0;
  for (const Entry* entry : candidates) total = SaturatingAdd(total, std::max(entry->Weight, 0));
  std::vector<const Entry*> hits;
  while (total > 0 && hits.empty()) {
    for (const Entry* entry : candidates) {
      if (entry->Weight >= Random::RangeInclusive(1, total)) hits.push_back(entry);
    }
  }
  return hits;
}

int SlotOf(const cfg::shoplucky::ShopLucky& row) { return row.ID - 1; }

std::vector<const cfg::shoplucky::ShopLucky*> WinnableSlots(PrizeWheelHub& hub) {
  std::vector<const cfg::shoplucky::ShopLucky*> slots;
  for (const auto& row : AllTabs().TbShopLucky.DataList) {
    if (row.Weight > 0 && !hub.IsGetReward(SlotOf(row))) slots.push_back(&row);
  }
  return slots;
}

}  // namespace

PrizeWheelData& PrizeWheelHub::PrizeWheelData() {
  if (LoadOrCreate(_prizeWheelData, DataNameDefine::PrizeWheelData)) InitPrizeWheelData();
  return *_prizeWheelData;
}

void PrizeWheelHub::RefreshDailyData() {
  RefreshPrizeWheelData();
  PrizeWheelData().SetIsAD(false);
}

void PrizeWheelHub::RefreshPrizeWheelData() {
  PrizeWheelData().DailyItemDic().clear();
  PrizeWheelData().GetList().clear();
}

ItemData PrizeWheelHub::GetItemByIndex(int index) {
  auto& prizes = PrizeWheelData().DailyItemDic();
  if (prizes.contains(index)) return prizes.at(index);

  std::vector<const cfg::item::drop*> candidates;
  for (const auto& drop : AllTabs().TbShopLucky.DataList.at(index).Itemlist) candidates.push_back(&drop);
  const auto hits = DrawHits(candidates);
  if (hits.empty()) return kNoPrize;
  const ItemData prize{hits.front()->Id, hits.front()->Num};
  DB_Extension::AddChange(prizes, index, prize, PrizeWheelData());
  return prize;
}

std::optional<int> PrizeWheelHub::GetRewardIndex() {
  const auto hits = DrawHits(WinnableSlots(*this));
  if (hits.empty()) return std::nullopt;
  return SlotOf(*hits.back());
}

bool PrizeWheelHub::IsGetReward(int index) {
  return DB_Extension::Contains(PrizeWheelData().GetList(), index);
}

bool PrizeWheelHub::IsGetAllReward() {
  return PrizeWheelData().GetList().size() == PrizeWheelData().DailyItemDic().size() ||
         WinnableSlots(*this).empty();
}

bool PrizeWheelHub::IsRefreshCD(DateTime dateTime) {
  return dateTime != DateTime::MinValue() && PrizeWheelData().RefreshRecordTime() > dateTime;
}

}  // namespace tarnwick
