/*
 * Draws weighted items and identifiers from the shared Random, so both advance the same sequence.
 */
#include "framework/library/random_utils.h"

#include <fmt/format.h>

#include <array>
#include <climits>

#include "engine/core/random.h"
#include "framework/prelude.h"

namespace tarnwick {
namespace {

std::array<uint32_t, 4> NewWords() {
  std::array<uint32_t, 4> words{};
  // The full int range covers all 32-bit patterns; the cast maps -1 to 0xffffffff.
  for (uint32_t& word : words) word = static_cast<uint32_t>(Random::RangeInclusive(INT_MIN, INT_MAX));
  return words;
}

}  // namespace

std::optional<RandWeightItem> RandomUtils::GetRandWeight(std::span<const RandWeightItem> items,
                                                         int allWeight) {
  if (items.empty()) {
    LogError("传入列表参数为空！");
    return std::nullopt;
  }
  // With weights 2, 3 and 5 out of 10, a roll of 4 becomes 2, then -1, which picks the second
  // item. The 64 bits keep the subtraction from overflowing.
  int64_t roll = Random::Range(0, std::max(allWeight, 0));
  for (const RandWeightItem& item : items) {
    roll -= item.Weight;
    if (roll < 0) return item;
  }
  // Reached when the roll lies beyond the sum of the weights.
  return std::nullopt;
}

std::optional<RandWeightItem> RandomUtils::GetRandWeight(std::span<const RandWeightItem> items) {
  // A double, so that large weights cannot overflow an int while being added.
  double allWeight = 0;
  for (const RandWeightItem& item : items) allWeight += item.Weight;
  return GetRandWeight(items, ToInt(allWeight));
}

int IdFactory::NewGuid() {
  const auto [a, b, c, d] = NewWords();
  return static_cast<int>(a ^ b ^ c ^ d);
}

std::string IdFactory::NewGuidStr() {
  const auto [a, b, c, d] = NewWords();
  // The middle words are split in halves: 0x12345678 in b prints as "1234-5678".
  return fmt::format("{:08x}-{:04x}-{:04x}-{:04x}-{:04x}{:08x}", a, b >> 16, b & 0xffff, c >> 16, c & 0xffff,
                     d);
}

}  // namespace tarnwick
