#include "battle/view/target_order.h"

#include <gtest/gtest.h>

#include <random>

namespace test {
namespace {

using tarnwick::TargetKey;
using tarnwick::TargetOrder;

// The plain walk from the end, which defines the order.
std::vector<int> WalkedOrder(const std::vector<TargetKey>& keys) {
  std::vector<int> order;
  for (int index = 0; index < std::ssize(keys); ++index) {
    auto place = order.end();
    while (place != order.begin() && keys[index].Beats(keys[place[-1]])) --place;
    order.insert(place, index);
  }
  return order;
}

// Crowds packed closely enough that nearby and far pairs, mixed priorities and ties all come up.
std::vector<TargetKey> Crowd(std::mt19937& random, int size, float spread) {
  std::uniform_real_distribution<float> distance(0, spread);
  std::uniform_int_distribution<int> priority(0, 3);
  std::uniform_int_distribution<int> height(0, 2);
  std::vector<TargetKey> keys;
  for (int id = 0; id < size; ++id) {
    // Some share a distance exactly, as monsters in step do.
    const float at = id % 7 == 3 ? keys.back().distance : distance(random);
    keys.push_back({.distance = at, .y = static_cast<float>(height(random)), .priority = priority(random), .id = id});
  }
  return keys;
}

TEST(TargetOrder, MatchesTheWalkFromTheEndForAnyCrowd) {
  std::mt19937 random(7);
  TargetOrder order;
  for (const float spread : {0.3f, 2.f, 12.f}) {
    for (const int size : {0, 1, 2, 5, 40, 200}) {
      for (int trial = 0; trial < 20; ++trial) {
        SCOPED_TRACE(testing::Message() << "spread " << spread << ", " << size << " keys, trial " << trial);
        const auto keys = Crowd(random, size, spread);
        const auto expected = WalkedOrder(keys);
        const auto ordered = order.Order(keys);
        ASSERT_EQ(std::vector<int>(ordered.begin(), ordered.end()), expected);
        ASSERT_EQ(TargetOrder::First(keys), expected.empty() ? -1 : expected.front());
      }
    }
  }
}

}  // namespace
}  // namespace test
