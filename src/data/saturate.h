#pragma once

#include <algorithm>
#include <cstdint>
#include <limits>

namespace tarnwick {

// Balances and counters stop at the ends of their range: one that wrapped round would empty a wallet.
constexpr int Saturate(int64_t value) {
  return static_cast<int>(
      std::clamp<int64_t>(value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

constexpr int SaturatingAdd(int a, int b) { return Saturate(int64_t{a} + b); }
constexpr int SaturatingSub(int a, int b) { return Saturate(int64_t{a} - b); }

}  // namespace tarnwick
