#include "battle/view/target_order.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace tarnwick {
namespace {

constexpr float NearbyDistanceThreshold = 0.5f;
// Widens the stretch along x that is searched, so that no point whose square distance rounds down to the
// radius's square is missed.
constexpr float kRoundingMargin = 1e-4f;

// True when a target at `farther` is certainly beaten by one at `distance`, whatever their priorities. The
// difference is the one `Beats` takes, so that rounding cannot make the two disagree.
bool IsBeyondNearby(float farther, float distance) { return farther - distance > NearbyDistanceThreshold; }

}  // namespace

bool TargetKey::Beats(const TargetKey& other) const {
  const bool nearby = std::abs(distance - other.distance) <= NearbyDistanceThreshold;
  if (nearby && priority != other.priority) return priority < other.priority;
  if (distance != other.distance) return distance < other.distance;
  return y != other.y ? y < other.y : id < other.id;
}

std::span<const int> TargetOrder::Order(std::span<const TargetKey> keys) {
  _order.clear();
  _nearestFrom.clear();
  for (size_t index = 0; index < keys.size(); ++index) {
    Insert(PlaceOf(keys, keys[index]), static_cast<int>(index), keys[index].distance);
  }
  return _order;
}

size_t TargetOrder::PlaceOf(std::span<const TargetKey> keys, const TargetKey& key) const {
  // The least distances grow along the order, so those wholly beyond nearby make up its end.
  const auto beyond = std::partition_point(_nearestFrom.begin(), _nearestFrom.end(), [&](float nearest) {
    return !IsBeyondNearby(nearest, key.distance);
  });
  auto place = static_cast<size_t>(beyond - _nearestFrom.begin());
  while (place > 0 && key.Beats(keys[_order[place - 1]])) --place;
  return place;
}

void TargetOrder::Insert(size_t place, int index, float distance) {
  // A distance that is not a number is beaten by none, so no walk may skip it.
  if (std::isnan(distance)) distance = -INFINITY;
  const float nearest = place < _nearestFrom.size() ? std::min(distance, _nearestFrom[place]) : distance;
  _order.insert(_order.begin() + static_cast<std::ptrdiff_t>(place), index);
  _nearestFrom.insert(_nearestFrom.begin() + static_cast<std::ptrdiff_t>(place), nearest);
  for (size_t before = place; before > 0 && _nearestFrom[before - 1] > distance; --before) {
    _nearestFrom[before - 1] = distance;
  }
}

// A key ends first exactly when it beats every key before it, since only then does its walk reach the front,
// and no later key moves it unless it does the same. Most keys fail at once against the best so far.
int TargetOrder::First(std::span<const TargetKey> keys) {
  int best = -1;
  for (int index = 0; index < std::ssize(keys); ++index) {
    const TargetKey& key = keys[index];
    if (best >= 0 && !key.Beats(keys[best])) continue;
    const auto earlier = keys.first(static_cast<size_t>(index));
    if (std::all_of(earlier.begin(), earlier.end(),
                    [&](const TargetKey& other) { return key.Beats(other); })) {
      best = index;
    }
  }
  return best;
}

int TargetOrder::MostCrowded(std::span<const engine::Vec2> points, float radius) {
  auto& byX = _byX;
  byX.resize(points.size());
  std::iota(byX.begin(), byX.end(), 0);
  // A point that is not a number goes last, where it is near nothing, rather than spoil the sort.
  std::ranges::sort(byX, {},
                    [&](int index) { return std::isnan(points[index].x) ? INFINITY : points[index].x; });
  const float reach = radius * (1 + kRoundingMargin);
  const float radiusSquared = radius * radius;

  auto& counts = _crowds;
  counts.assign(points.size(), 0);
  for (size_t from = 0; from < byX.size(); ++from) {
    const engine::Vec2& point = points[byX[from]];
    for (size_t to = from; to < byX.size(); ++to) {
      const engine::Vec2& other = points[byX[to]];
      const float dx = other.x - point.x;
      if (dx > reach) break;
      const float dy = other.y - point.y;
      // Counted for both, as the square distance is the same either way round.
      if (!(dx * dx + dy * dy <= radiusSquared)) continue;
      ++counts[byX[from]];
      if (to != from) ++counts[byX[to]];
    }
  }
  const auto most = std::ranges::max_element(counts);  // the first of the largest
  return most == counts.end() || *most == 0 ? -1 : static_cast<int>(most - counts.begin());
}

}  // namespace tarnwick
