#include "data/hubs/prize_wheel_hub.h"

#include <algorithm>

#include "config/shop_tables.h"
#include "data/db/data_name_define.h"
#include "data/db/db_extension.h"
#include "data/db/local_db_manager.h"
#include "engine/core/random.h"
#include "shell/table_manager.h"

namespace tarnwick {
namespace {

constexpr ItemData kNoPrize{0, 1};

// Goes over the candidates, testing each against a number of its own from 1 to the total weight, until a pass
// hits any, and returns that pass's hits. With `isFirstHitEnough` a pass ends at its first hit, and no number
// is drawn for the candidates after it. Empty when no candidate has a weight.
template <class Entry>
std::vector<const Entry*> DrawHits(const std::vector<const Entry*>& candidates, bool isFirstHitEnough) {
  int total = 0;
  for (const Entry* entry : candidates) total = SaturatingAdd(total, std::max(entry->Weight, 0));
  std::vector<const Entry*> hits;
  while (total > 0 && hits.empty()) {
    for (const Entry* entry : candidates) {
      if (entry->Weight < Random::RangeInclusive(1, total)) continue;
      hits.push_back(entry);
      if (isFirstHitEnough) break;
    }
  }
  return hits;
}

int SlotOf(const cfg::shoplucky::ShopLucky& row) { return row.ID - 1; }

// A slot that weighs nothing is still walked by a spin, and takes its number, but never wins.
std::vector<const cfg::shoplucky::ShopLucky*> SlotsNotWon(PrizeWheelHub& hub) {
  std::vector<const cfg::shoplucky::ShopLucky*> slots;
  for (const auto& row : AllTabs().TbShopLucky.DataList) {
    if (!hub.IsGetReward(SlotOf(row))) slots.push_back(&row);
  }
  return slots;
}

bool IsAnyWinnable(PrizeWheelHub& hub) {
  return std::ranges::any_of(SlotsNotWon(hub), [](const auto* row) { return row->Weight > 0; });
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

  const auto& rows = AllTabs().TbShopLucky.DataList;
  if (index < 0 || index >= std::ssize(rows)) return kNoPrize;
  std::vector<const cfg::item::drop*> candidates;
  for (const auto& drop : rows[index].Itemlist) candidates.push_back(&drop);
  const auto hits = DrawHits(candidates, true);
  if (hits.empty()) return kNoPrize;
  const ItemData prize{hits.front()->Id, hits.front()->Num};
  DB_Extension::AddChange(prizes, index, prize, PrizeWheelData());
  return prize;
}

std::optional<int> PrizeWheelHub::GetRewardIndex() {
  const auto hits = DrawHits(SlotsNotWon(*this), false);
  if (hits.empty()) return std::nullopt;
  return SlotOf(*hits.back());
}

bool PrizeWheelHub::IsGetReward(int index) {
  return DB_Extension::Contains(PrizeWheelData().GetList(), index);
}

bool PrizeWheelHub::IsGetAllReward() {
  return PrizeWheelData().GetList().size() == PrizeWheelData().DailyItemDic().size() || !IsAnyWinnable(*this);
}

bool PrizeWheelHub::IsRefreshCD(DateTime dateTime) {
  return dateTime != DateTime::MinValue() && PrizeWheelData().RefreshRecordTime() > dateTime;
}

}  // namespace tarnwick
