#pragma once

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
  long Frames() const { return channels ? static_cast<long>(samples.size()) / channels : 0; }
};

}  // namespace test
