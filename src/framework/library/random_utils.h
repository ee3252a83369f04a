#pragma once

#include <optional>
#include <span>
#include <string>

namespace tarnwick {

struct RandWeightItem {
  int Index = 0;
  int Value = 0;
  int Weight = 0;
};

namespace RandomUtils {

// Picks an item with the chance Weight / allWeight, so perhaps none. An empty list is a logged error.
std::optional<RandWeightItem> GetRandWeight(std::span<const RandWeightItem> items, int allWeight);
// The same, out of the sum of the weights.
std::optional<RandWeightItem> GetRandWeight(std::span<const RandWeightItem> items);

}  // namespace RandomUtils

// Random identifiers of 128 bits, drawn from the run's Random.
namespace IdFactory {

// Folded to 32 bits.
int NewGuid();
// As "0f8fad5b-d9cb-469f-a165-70867728950e".
std::string NewGuidStr();

}  // namespace IdFactory

}  // namespace tarnwick
