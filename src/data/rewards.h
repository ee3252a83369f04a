#pragma once

#include <vector>

#include "config/item_records.h"
#include "data/item_data.h"

namespace tarnwick {

using RewardList = std::vector<cfg::item::reward>;

// A table's rewards, summed for each item.
ItemCounts SumRewards(const RewardList& rewards);

// The same, with every gift box rolled into its contents now.
ItemCounts RollRewards(const RewardList& rewards);

// What a video makes of a reward.
ItemCounts Doubled(ItemCounts items);

}  // namespace tarnwick
