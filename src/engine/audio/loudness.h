#pragma once

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <span>

namespace engine {

// The mean power of the loudest run of `window` samples, in decibels of full scale. The sound packer levels
// each kind of sound by it, and the tests hold the packed sounds to the same measure.
inline double LoudestWindowDecibels(std::span<const float> samples, size_t window) {
  double energy = 0;
  double most = 0;
  for (size_t i = 0; i < samples.size(); ++i) {
    energy += samples[i] * samples[i];
    if (i >= window) energy -= samples[i - window] * samples[i - window];
    most = std::max(most, energy);
  }
  return 10 * std::log10(most / static_cast<double>(window));
}

}  // namespace engine
