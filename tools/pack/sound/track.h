#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace pack {

// Sound being worked on: samples from -1 to 1, the channels in turn.
class Track {
 public:
  static constexpr int kRate = 44100;

  // `bytes` are raw 32-bit floats.
  explicit Track(int channels, std::string_view bytes = {});

  std::string_view Bytes() const;
  double PeakDecibels() const;
  // The mean power, in decibels below full scale, of the loudest stretch of that length.
  double Loudness(double windowSeconds) const;

  void Amplify(double decibels);
  // Rises for `attack`, stays for `hold`, and dies away over the rest.
  void Shape(double attack, double hold);
  void Mix(const Track& other, double atSeconds);
  // Lays whatever sounds after that time over the beginning, so that the end runs into the start.
  void FoldIntoLoop(double seconds);
  // Cuts off the end that is too faint to hear.
  void TrimTail();

 private:
  float Peak() const;
  size_t SamplesIn(double seconds) const;

  int _channels;
  std::vector<float> _samples;
};

}  // namespace pack
