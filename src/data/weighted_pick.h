#pragma once

#include <vector>

#include "data/saturate.h"
#include "engine/core/random.h"
#include "framework/log.h"

namespace tarnwick {

// Draws one entry of a list by its `Chance`; null for an empty list. A roll equal to a weight still wins,
// which gives the first entry one outcome more than its weight and the last one fewer. The tables are tuned
// to that.
template <class Entry>
const Entry* WeightedPick(const std::vector<Entry>& entries) {
  int total = 0;
  for (const Entry& entry : entries) total = SaturatingAdd(total, entry.Chance);
  int roll = engine::Random::Range(0, total);
  for (const Entry& entry : entries) {
    if (roll <= entry.Chance) return &entry;
    roll = SaturatingSub(roll, entry.Chance);
  }
  Log::Info("无法从随机池中随机,RandomWeight:{0}", roll);
  return nullptr;
}

}  // namespace tarnwick
