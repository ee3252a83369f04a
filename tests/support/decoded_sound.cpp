#include "support/decoded_sound.h"

#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <stdexcept>

namespace test {
namespace {

struct Reader {
  std::string_view bytes;
  size_t position = 0;
};

size_t Read(void* into, size_t size, size_t count, void* source) {
  auto& reader = *static_cast<Reader*>(source);
  const size_t taken = std::min(size * count, reader.bytes.size() - reader.position);
  std::memcpy(into, reader.bytes.data() + reader.position, taken);
  reader.position += taken;
  return size ? taken / size : 0;
}

double Decibels(double amplitude) { return 20 * std::log10(amplitude); }

}  // namespace

DecodedSound DecodedSound::FromOgg(std::string_view ogg) {
  Reader reader{ogg};
  OggVorbis_File file;
  const ov_callbacks callbacks{Read, nullptr, nullptr, nullptr};
  if (ov_open_callbacks(&reader, &file, nullptr, 0, callbacks) != 0)
    throw std::runtime_error("not Ogg Vorbis");
  const vorbis_info* info = ov_info(&file, -1);
  DecodedSound sound{info->channels, static_cast<int>(info->rate), {}};
  float** channels = nullptr;
  int section = 0;
  for (long frames; (frames = ov_read_float(&file, &channels, 4096, &section)) > 0;) {
    for (long frame = 0; frame < frames; ++frame) {
      for (int side = 0; side < sound.channels; ++side) sound.samples.push_back(channels[side][frame]);
    }
  }
  ov_clear(&file);
  return sound;
}

double DecodedSound::Seconds() const { return static_cast<double>(Frames()) / rate; }

double DecodedSound::PeakDecibels() const {
  float peak = 0;
  for (const float sample : samples) peak = std::max(peak, std::abs(sample));
  return Decibels(peak);
}

double DecodedSound::LevelDecibels(long first, long count) const {
  double energy = 0;
  for (long frame = first; frame < first + count; ++frame) {
    const long wrapped = ((frame % Frames()) + Frames()) % Frames();
    for (int side = 0; side < channels; ++side) energy += std::pow(samples[wrapped * channels + side], 2);
  }
  return 10 * std::log10(energy / (count * channels));
}

float DecodedSound::StepPercentile(double fraction) const {
  std::vector<float> steps;
  for (size_t i = channels; i < samples.size(); ++i)
    steps.push_back(std::abs(samples[i] - samples[i - channels]));
  if (steps.empty()) return 0;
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

}  // namespace test
