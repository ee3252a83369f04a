#pragma once

#include <array>
#include <string_view>
#include <vector>

namespace test {

// A clip decoded from Ogg Vorbis, with the measures that say whether it is fit to ship: samples from -1 to
// 1, the channels in turn.
struct DecodedSound {
  int channels = 0;
  int rate = 0;
  std::vector<float> samples;

  // Throws std::runtime_error if the bytes are not Ogg Vorbis.
  static DecodedSound FromOgg(std::string_view ogg);

  double Seconds() const;
  double PeakDecibels() const;
  // The mean power, in decibels, of the channels together over `count` frames from `first`; frames wrap
  // around the end, as they do in a loop.
  double LevelDecibels(long first, long count) const;
  // The step between one sample and the next of its channel that `fraction` of all such steps stay within.
  float StepPercentile(double fraction) const;
  // The largest step of any channel from the last frame to the first, which a loop takes.
  float WrapStep() const;
  // The mean power, in decibels, of the loudest stretch of `windowSeconds` once the rumble below
  // `lowestPitch` hertz is taken out: a clip shorter than the window counts as that long, as the ear hears a
  // short sound.
  double LoudnessDecibels(double windowSeconds, double lowestPitch) const;

  long Frames() const { return channels ? static_cast<long>(samples.size()) / channels : 0; }
};

// The level, in decibels, of each band of pitch over each short stretch of a clip, its channels mixed: what
// the ear tells two sounds apart by.
class Spectrogram {
 public:
  static constexpr int kBands = 15;

  explicit Spectrogram(const DecodedSound& sound);

  // How far apart two clips sound: the mean difference of their levels, counting only where at least one of
  // them is heard. Near 0 for two renderings of one sound, whatever their noise or phase.
  double DistanceDecibels(const Spectrogram& other) const;

 private:
  std::vector<std::array<double, kBands>> _levels;
};

}  // namespace test
