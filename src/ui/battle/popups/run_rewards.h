#pragma once

#include "data/rewards.h"

namespace tarnwick {

// What the run that has just ended pays, with its gift boxes rolled. Items that the tables lack are left out.
ItemCounts RollRunRewards();

// The pay for an endless run that ended in the wave of this id.
const RewardList& GetEndlessAwards(int wave);

}  // namespace tarnwick
