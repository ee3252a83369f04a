#pragma once

#include <cstdint>
#include <iterator>
#include <utility>

namespace engine {

// The run's one source of chance. A seed gives the same numbers on every machine; without one each run
// differs. Empty and reversed bounds are fine: the first bound is always a possible result, and is the result
// when both agree.
class Random {
 public:
  Random();

  static void Seed(uint64_t seed);

  // From `from` up to, but not including, `to`.
  static int Range(int from, int to);
  static float Range(float from, float to);
  // The same as Range(from, to + 1).
  static int RangeInclusive(int from, int to);
  // From 0 up to, but not including, 1.
  static float Value();

  template <class List>
  static void Shuffle(List& list) {
    for (int last = static_cast<int>(std::size(list)) - 1; last > 0; --last) {
      std::swap(list[last], list[RangeInclusive(0, last)]);
    }
  }

 private:
  static int Step(int from, int64_t distance);
  static uint32_t Next();

  uint64_t _state;
};

// Smooth noise between 0 and 1 with features about one unit wide. A point always gives the same value.
float PerlinNoise(float x, float y);

}  // namespace engine
