/*
 * Decodes Ogg Vorbis bytes into interleaved float samples and measures them for peak, level, jumps
 * between samples and filtered loudness. To compare clips, it cuts each into fixed stretches,
 * windows and Fourier-transforms them, and gathers the power into half-octave bands. The distance
 * between two clips is then a mean over those bands. The filter keeps channels apart, whereas the
 * spectrum mixes them into one signal first.
 */
#include "support/decoded_sound.h"

#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <complex>
#include <cstring>
#include <numbers>
#include <stdexcept>

#include "engine/audio/loudness.h"

namespace test {
namespace {

struct Reader {
  std::string_view bytes;
  size_t position = 0;
};

// Follows the contract of fread: it returns whole items rather than bytes, and 0 once the bytes
// run out, which the decoder takes as the end of the stream.
size_t Read(void* into, size_t size, size_t count, void* source) {
  auto& reader = *static_cast<Reader*>(source);
  const size_t taken = std::min(size * count, reader.bytes.size() - reader.position);
  std::memcpy(into, reader.bytes.data() + reader.position, taken);
  reader.position += taken;
  return size ? taken / size : 0;
}

double Decibels(double amplitude) { return 20 * std::log10(amplitude); }

// The stretches of time and bands of pitch that two clips are compared by: about 23 ms, and half an octave
// from where the ear starts to hear a sound's colour to where little of it is left.
constexpr size_t kStretchFrames = 1024;
constexpr double kLowestBandHertz = 100;
constexpr double kBandsPerOctave = 2;
// A band this faint beside full scale is not heard in the game's mix.
constexpr double kInaudibleDecibels = -60;

using Spectrum = std::vector<std::complex<double>>;

// An in-place radix-2 transform; the size is a power of two.
void Transform(Spectrum& values) {
  const size_t size = values.size();
  // Puts the values in bit-reversed order, which the in-place passes below need. The inner loop
  // adds one to j from the top bit down: with size 8, i = 1 gives j = 4 and i = 2 gives j = 2.
  // Swapping only when i < j keeps a pair from being swapped back.
  for (size_t i = 1, j = 0; i < size; ++i) {
    size_t bit = size >> 1;
    for (; j & bit; bit >>= 1) j ^= bit;
    j ^= bit;
    if (i < j) std::swap(values[i], values[j]);
  }
  // Each pass joins neighbouring transforms of half the length into one of the full length, so the
  // passes must run from short to long.
  for (size_t length = 2; length <= size; length <<= 1) {
    const std::complex<double> turn = std::polar(1.0, -2 * std::numbers::pi / static_cast<double>(length));
    for (size_t start = 0; start < size; start += length) {
      std::complex<double> twiddle = 1;
      for (size_t k = 0; k < length / 2; ++k, twiddle *= turn) {
        const std::complex<double> even = values[start + k];
        const std::complex<double> odd = values[start + k + length / 2] * twiddle;
        values[start + k] = even + odd;
        values[start + k + length / 2] = even - odd;
      }
    }
  }
}

// Band 0 starts at 100 Hz and 200 Hz falls in band 2. Rounding down matters below the lowest band:
// 90 Hz gives -0.3, which a plain cast would turn into band 0 instead of -1. The pitch must be
// above zero, or the logarithm has no finite value.
int BandOf(double hertz) {
  return static_cast<int>(std::floor(kBandsPerOctave * std::log2(hertz / kLowestBandHertz)));
}

// Takes out what is below `hertz`, as a two-pole high-pass filter does, each channel on its own.
std::vector<float> HighPassed(const DecodedSound& sound, double hertz) {
  const double turn = 2 * std::numbers::pi * hertz / sound.rate;
  const double alpha = std::sin(turn) / std::numbers::sqrt2;
  const double a0 = 1 + alpha;
  // The three b factors add up to zero, so a constant offset in the samples is removed altogether.
  // All factors are already divided by a0, which is why the loop below does not divide.
  const double b0 = (1 + std::cos(turn)) / 2 / a0, b1 = -2 * b0, b2 = b0;
  const double a1 = -2 * std::cos(turn) / a0, a2 = (1 - alpha) / a0;
  std::vector<float> filtered(sound.samples.size());
  for (int side = 0; side < sound.channels; ++side) {
    // The filter's memory starts from silence for each channel; carrying it over would leak the
    // end of one channel into the start of the next.
    double x1 = 0, x2 = 0, y1 = 0, y2 = 0;
    for (size_t i = side; i < sound.samples.size(); i += sound.channels) {
      const double x = sound.samples[i];
      const double y = b0 * x + b1 * x1 + b2 * x2 - a1 * y1 - a2 * y2;
      x2 = x1, x1 = x, y2 = y1, y1 = y;
      filtered[i] = static_cast<float>(y);
    }
  }
  return filtered;
}

}  // namespace

DecodedSound DecodedSound::FromOgg(std::string_view ogg) {
  Reader reader{ogg};
  OggVorbis_File file;
  // Without a seek callback the library reads the bytes as a plain stream, front to back, and
  // without a close callback ov_clear leaves the reader alone.
  const ov_callbacks callbacks{Read, nullptr, nullptr, nullptr};
  if (ov_open_callbacks(&reader, &file, nullptr, 0, callbacks) != 0)
    throw std::runtime_error("not Ogg Vorbis");
  const vorbis_info* info = ov_info(&file, -1);
  DecodedSound sound{info->channels, static_cast<int>(info->rate), {}};
  float** channels = nullptr;
  int section = 0;
  // The library hands out each channel in an array of its own, and the loops interleave them. Both
  // the end of the stream, 0, and an error, a negative count, end the decoding.
  for (long frames; (frames = ov_read_float(&file, &channels, 4096, &section)) > 0;) {
    for (long frame = 0; frame < frames; ++frame) {
      for (int side = 0; side < sound.channels; ++side) sound.samples.push_back(channels[side][frame]);
    }
  }
  // The info belongs to the file, so its channel count and rate had to be copied before this call.
  ov_clear(&file);
  return sound;
}

double DecodedSound::Seconds() const { return static_cast<double>(Frames()) / rate; }

// A peak of 0.5 gives about -6 dB; a clip of pure silence gives minus infinity.
double DecodedSound::PeakDecibels() const {
  float peak = 0;
  for (const float sample : samples) peak = std::max(peak, std::abs(sample));
  return Decibels(peak);
}

double DecodedSound::LevelDecibels(long first, long count) const {
  double energy = 0;
  for (long frame = first; frame < first + count; ++frame) {
    // The remainder of a negative frame is negative in C++, hence the second round: in a clip of
    // 100 frames, -3 becomes 97 and 205 becomes 5.
    const long wrapped = ((frame % Frames()) + Frames()) % Frames();
    for (int side = 0; side < channels; ++side) energy += std::pow(samples[wrapped * channels + side], 2);
  }
  // Energy is already squared, so the factor is 10 and not 20: a constant 0.5 has a power of 0.25
  // and gives -6 dB, just as its peak does.
  return 10 * std::log10(energy / (count * channels));
}

float DecodedSound::StepPercentile(double fraction) const {
  std::vector<float> steps;
  // The previous sample of the same channel lies one whole frame back, so the first frame has no
  // step.
  for (size_t i = channels; i < samples.size(); ++i)
    steps.push_back(std::abs(samples[i] - samples[i - channels]));
  if (steps.empty()) return 0;
  // The fraction must lie from 0 to 1. With 5 steps, 0.5 picks index 2, the median; a rank between
  // two steps is cut down to the lower one.
  const auto rank = steps.begin() + static_cast<long>(fraction * static_cast<double>(steps.size() - 1));
  std::nth_element(steps.begin(), rank, steps.end());
  return *rank;
}

float DecodedSound::WrapStep() const {
  float largest = 0;
  for (int side = 0; side < channels; ++side)
    largest = std::max(largest, std::abs(samples[side] - samples[samples.size() - channels + side]));
  return largest;
}

double DecodedSound::LoudnessDecibels(double windowSeconds, double lowestPitch) const {
  // Rounding to whole frames before multiplying keeps the window from splitting a frame: 0.4 s of
  // stereo at 48000 Hz is 19200 frames, or 38400 samples.
  const size_t window = std::lround(windowSeconds * rate) * channels;
  return engine::LoudestWindowDecibels(HighPassed(*this, lowestPitch), window);
}

// Each band's level is the power that it adds to the mean square of the samples; none is fainter than
// inaudible.
Spectrogram::Spectrogram(const DecodedSound& sound) {
  std::vector<double> window(kStretchFrames);
  double windowPower = 0;
  for (size_t i = 0; i < kStretchFrames; ++i) {
    // The window rises from 0 at the first sample to 1 at the middle one, so the cut edges of a
    // stretch do not smear power over the bands. Its own power is summed to be divided out later.
    window[i] = 0.5 - 0.5 * std::cos(2 * std::numbers::pi * static_cast<double>(i) / kStretchFrames);
    windowPower += window[i] * window[i];
  }
  for (long first = 0; first < sound.Frames(); first += kStretchFrames) {
    Spectrum values(kStretchFrames);
    // Values past the end of the clip stay zero, so a short last stretch is padded with silence.
    for (size_t i = 0; i < kStretchFrames && first + static_cast<long>(i) < sound.Frames(); ++i) {
      double mixed = 0;
      for (int side = 0; side < sound.channels; ++side)
        mixed += sound.samples[(first + i) * sound.channels + side];
      values[i] = window[i] * mixed / sound.channels;
    }
    Transform(values);
    std::array<double, kBands> power{};
    // Bin 0 is the constant offset, whose pitch of zero has no band.
    for (size_t bin = 1; bin < kStretchFrames / 2; ++bin) {
      const int band = BandOf(static_cast<double>(bin) * sound.rate / kStretchFrames);
      // Both halves of the spectrum carry the power of a real signal.
      if (band >= 0 && band < kBands)
        power[band] += 2 * std::norm(values[bin]) / (kStretchFrames * windowPower);
    }
    std::array<double, kBands>& stretch = _levels.emplace_back();
    for (int band = 0; band < kBands; ++band)
      stretch[band] = std::max(10 * std::log10(power[band]), kInaudibleDecibels);
  }
}

double Spectrogram::DistanceDecibels(const Spectrogram& other) const {
  double difference = 0;
  int heard = 0;
  for (size_t stretch = 0; stretch < std::max(_levels.size(), other._levels.size()); ++stretch) {
    for (int band = 0; band < kBands; ++band) {
      // Where one clip has ended it counts as inaudible, so a difference in length adds to the
      // distance.
      const double mine = stretch < _levels.size() ? _levels[stretch][band] : kInaudibleDecibels;
      const double theirs =
          stretch < other._levels.size() ? other._levels[stretch][band] : kInaudibleDecibels;
      // Bands that neither clip makes audible are left out, or shared silence would shrink the
      // mean. If one band differs by 6 dB and another by 30 dB, the result is 18, however many
      // silent bands lie around them.
      if (std::max(mine, theirs) <= kInaudibleDecibels) continue;
      difference += std::abs(mine - theirs);
      ++heard;
    }
  }
  return heard ? difference / heard : 0;
}

}  // namespace test
