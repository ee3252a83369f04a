/*
 * Edits sound held in one flat vector with the channels interleaved. Times in seconds become
 * indexes through SamplesIn, and the edits change the samples in place. The constructor and Bytes
 * convert from and to the raw floats that outside programs exchange.
 */
#include "pack/sound/track.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/loudness.h"

namespace pack {
namespace {

constexpr float kFaintest = 0.002f;  // of the peak

}  // namespace

// Bytes beyond the last whole float are dropped: 10 bytes give 2 samples.
Track::Track(int channels, std::string_view bytes)
    : _channels(channels), _samples(bytes.size() / sizeof(float)) {
  bytes.copy(reinterpret_cast<char*>(_samples.data()), _samples.size() * sizeof(float));
}

std::string_view Track::Bytes() const {
  return {reinterpret_cast<const char*>(_samples.data()), _samples.size() * sizeof(float)};
}

float Track::Peak() const {
  float peak = 0;
  for (const float sample : _samples) peak = std::max(peak, std::abs(sample));
  return peak;
}

// A silent track gives minus infinity.
double Track::PeakDecibels() const { return 20 * std::log10(Peak()); }

double Track::Loudness(double windowSeconds) const {
  return engine::LoudestWindowDecibels(_samples, SamplesIn(windowSeconds));
}

void Track::Amplify(double decibels) {
  // Decibels of amplitude: 20 multiplies by 10, and -20 by 0.1.
  const auto factor = static_cast<float>(std::pow(10, decibels / 20));
  for (float& sample : _samples) sample *= factor;
}

void Track::Shape(double attack, double hold) {
  const size_t risen = SamplesIn(attack);
  const size_t held = SamplesIn(attack + hold);
  for (size_t i = 0; i < _samples.size(); ++i) {
    if (i < risen) _samples[i] *= static_cast<float>(i) / risen;
    // The fall is cubic, so halfway through it the factor is 1/8. A track that ends before `held`
    // never gets here, which also keeps the divisor above zero.
    if (i > held)
      _samples[i] *= std::pow(static_cast<float>(_samples.size() - i) / (_samples.size() - held), 3.f);
  }
}

void Track::Mix(const Track& other, double atSeconds) {
  // Samples are added index by index, so both tracks need the same number of channels.
  const size_t start = SamplesIn(atSeconds);
  _samples.resize(std::max(_samples.size(), start + other._samples.size()));
  for (size_t i = 0; i < other._samples.size(); ++i) _samples[start + i] += other._samples[i];
}

void Track::FoldIntoLoop(double seconds) {
  const size_t length = SamplesIn(seconds);
  // With a length of 4, sample 9 lands on sample 1, so a long tail may wrap round several times.
  // The length must not be 0 while there are samples.
  for (size_t i = length; i < _samples.size(); ++i) _samples[i % length] += _samples[i];
  _samples.resize(length);
}

void Track::TrimTail() {
  // In a silent track the limit is 0 and nothing is below it, so the track keeps its length.
  const float faintest = Peak() * kFaintest;
  while (!_samples.empty() && std::abs(_samples.back()) < faintest) _samples.pop_back();
  // Rounds up to a whole frame: 5 samples in 2 channels become 6.
  _samples.resize((_samples.size() + _channels - 1) / _channels * _channels);
}

// Rounding comes before the multiplication, so that an index always falls on the first channel of
// a frame.
size_t Track::SamplesIn(double seconds) const { return std::lround(seconds * kRate) * _channels; }

}  // namespace pack
