/*
 * Turns reward lists into counts by item id, merging repeated ids.
 */
#include "data/rewards.h"

#include "data/db/db_extension.h"
#include "data/hubs/user_hub.h"
#include "data/saturate.h"

namespace tarnwick {

ItemCounts SumRewards(const RewardList& rewards) {
  ItemCounts items;
  for (const auto& reward : rewards) DB_Extension::NewOrAdd(items, reward.Id, reward.Num);
  return items;
}

ItemCounts RollRewards(const RewardList& rewards) {
  ItemCounts items;
  for (const auto& reward : rewards) {
    // One reward may yield several items. Keep the result, as another call may roll differently.
    for (const auto& [id, num] : UserHub::Ins().ClassifyItem(reward.Id, reward.Num))
      DB_Extension::NewOrAdd(items, id, num);
  }
  return items;
}

ItemCounts Doubled(ItemCounts items) {
  // Saturates: 1,500,000,000 doubled becomes 2,147,483,647.
  for (auto& [id, count] : items) count = SaturatingAdd(count, count);
  return items;
}

}  // namespace tarnwick
