/*
 * Draws numbers from one 64-bit state held by the Random service, so an extra draw anywhere shifts
 * the results that follow. Integer ranges go through Step and float ranges through Value, and both
 * advance the state once per draw.
 */
#include "engine/core/random.h"

#include <glm/gtc/noise.hpp>

#include <algorithm>
#include <cstdlib>
#include <random>

#include "engine/core/runtime.h"

namespace engine {

Random::Random() : _state(std::random_device()()) {}

void Random::Seed(uint64_t seed) { Service<Random>()._state = seed; }

// Widening first keeps the difference from overflowing, as it would from INT_MIN to INT_MAX.
int Random::Range(int from, int to) { return Step(from, int64_t{to} - from); }

float Random::Range(float from, float to) { return from + (to - from) * Value(); }

int Random::RangeInclusive(int from, int to) { return Step(from, int64_t{to} + 1 - from); }

float Random::Value() {
  constexpr int kMantissaBits = 24;
  // A float holds 24 bits exactly, so the largest draw stays below 1 instead of rounding up to it.
  return static_cast<float>(Next() >> (32 - kMantissaBits)) / (1 << kMantissaBits);
}

// Goes a random part of the distance, never the whole of it.
int Random::Step(int from, int64_t distance) {
  // Scales 32 random bits by the distance and keeps the upper half: a draw of 0x80000000 over a
  // distance of 6 gives 3.
  const auto length = static_cast<int64_t>(Next() * static_cast<uint64_t>(std::abs(distance)) >> 32);
  return static_cast<int>(from + (distance < 0 ? -length : length));
}

// SplitMix64, which is sound for any seed, also a small one.
uint32_t Random::Next() {
  uint64_t bits = Service<Random>()._state += 0x9e3779b97f4a7c15;
  bits = (bits ^ (bits >> 30)) * 0xbf58476d1ce4e5b9;
  bits = (bits ^ (bits >> 27)) * 0x94d049bb133111eb;
  return static_cast<uint32_t>((bits ^ (bits >> 31)) >> 32);
}

float PerlinNoise(float x, float y) { return std::clamp((glm::perlin(glm::vec2(x, y)) + 1) / 2, 0.0f, 1.0f); }

}  // namespace engine
