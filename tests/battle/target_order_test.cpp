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
    keys.push_back(
        {.distance = at, .y = static_cast<float>(height(random)), .priority = priority(random), .id = id});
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

// Every pair, as the cannon once counted them.
int MostCrowdedOfEveryPair(const std::vector<engine::Vec2>& points, float radius) {
  int best = -1;
  int bestCount = 0;
  for (int index = 0; index < std::ssize(points); ++index) {
    const auto count = std::ranges::count_if(points, [&](engine::Vec2 other) {
      const float dx = other.x - points[index].x;
      const float dy = other.y - points[index].y;
      return dx * dx + dy * dy <= radius * radius;
    });
    if (count > bestCount) best = index, bestCount = static_cast<int>(count);
  }
  return best;
}

TEST(TargetOrder, FindsTheFirstOfTheMostCrowdedAsEveryPairWould) {
  std::mt19937 random(11);
  std::uniform_real_distribution<float> along(0, 8);
  std::uniform_int_distribution<int> row(0, 3);
  TargetOrder order;
  for (const int size : {0, 1, 3, 30, 150}) {
    for (int trial = 0; trial < 20; ++trial) {
      SCOPED_TRACE(testing::Message() << size << " points, trial " << trial);
      // Points on a few rows and on a grid of halves, so that many lie exactly a radius apart.
      std::vector<engine::Vec2> points;
      for (int i = 0; i < size; ++i) {
        const float x = trial % 2 ? along(random) : static_cast<float>(row(random) * 4 + row(random)) / 2;
        points.push_back({x, static_cast<float>(row(random))});
      }
      ASSERT_EQ(order.MostCrowded(points, 2), MostCrowdedOfEveryPair(points, 2));
    }
  }
}

}  // namespace
}  // namespace test
