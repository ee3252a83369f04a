#pragma once

#include <span>
#include <vector>

#include "engine/core/math.h"

namespace tarnwick {

// All that the choice of a target needs to know of one monster, read once.
struct TargetKey {
  // True when this is the better target of the two: the nearer, unless both are about as near and differ in
  // priority, then the lower, then the one spawned first.
  bool Beats(const TargetKey& other) const;

  float distance = 0;  // along x, from whoever is choosing
  float y = 0;
  int priority = 0;  // smaller comes first
  int id = 0;
};

// Orders targets as an insertion sort does: each in turn walks back from the end past those it beats. `Beats`
// is not transitive, so that order depends on the order of the keys given, and only this walk defines it;
// every weapon's choice, and so every fight's result, rests on it. The lists are kept for the next use, so
// choosing allocates nothing once they are large enough.
class TargetOrder {
 public:
  // The keys' indices, best first.
  std::span<const int> Order(std::span<const TargetKey> keys);
  // The first index of that order, found without ordering the rest; -1 when there are no keys.
  static int First(std::span<const TargetKey> keys);
  // The first of `points` with the most of them within `radius` of it, itself included; -1 when there are
  // none. It looks only at those near it along x, so a crowd costs far less than every pair.
  int MostCrowded(std::span<const engine::Vec2> points, float radius);

 private:
  // Where the walk for `key` would stop.
  size_t PlaceOf(std::span<const TargetKey> keys, const TargetKey& key) const;
  void Insert(size_t place, int index, float distance);

  std::vector<int> _order;
  // The least distance from each place in the order to its end. A key walks past all that lie too far beyond
  // it to count as nearby, so this lets the walk begin where those end.
  std::vector<float> _nearestFrom;
  std::vector<int> _byX;
  std::vector<int> _crowds;
};

}  // namespace tarnwick
