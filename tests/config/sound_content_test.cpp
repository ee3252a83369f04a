#include <cmath>
#include <numbers>

#include "config/all_tables.h"
#include "config/packaged_tables.h"
#include "support/decoded_sound.h"
#include "support/engine_test.h"

namespace test {
namespace {

using testing::ElementsAreArray;
using testing::IsEmpty;

// The sound card plays a clip this long or longer as music, which loops.
constexpr double kShortestMusicSeconds = 10;
constexpr double kShortestLoopSeconds = 45;
// Vorbis may overshoot a little where the packer left its headroom; past this it is heard as a crackle.
constexpr double kClippingDecibels = -0.1;
constexpr double kSilentDecibels = -40;
constexpr double kSeamSeconds = 0.05;
// A downbeat may rise over the bar before it, as a new strain does inside the music, but no more.
constexpr double kLargestSeamDecibels = 12;
// A loop clicks if the step it takes from its end to its start is steeper than nearly all steps inside it.
constexpr double kSteepStepFraction = 0.999;

// What is wrong with a clip, in a word or two for each fault.
std::vector<std::string> FaultsOf(const DecodedSound& sound) {
  std::vector<std::string> faults;
  const double peak = sound.PeakDecibels();
  if (peak > kClippingDecibels) faults.push_back("clips");
  if (peak < kSilentDecibels) faults.push_back("is silent");
  if (sound.Seconds() < kShortestMusicSeconds) return faults;

  if (sound.Seconds() < kShortestLoopSeconds) faults.push_back("is short");
  const long seam = std::lround(kSeamSeconds * sound.rate);
  const double rise = sound.LevelDecibels(0, seam) - sound.LevelDecibels(-seam, seam);
  if (!(std::abs(rise) <= kLargestSeamDecibels)) faults.push_back("changes level where it loops");
  if (sound.WrapStep() > sound.StepPercentile(kSteepStepFraction)) faults.push_back("clicks where it loops");
  return faults;
}

// A mono tone of 441 Hz, whose cycle is a whole 100 samples.
DecodedSound Tone(double seconds, double amplitude) {
  constexpr int kRate = 44100;
  constexpr double kCycle = 100;
  DecodedSound sound{1, kRate, std::vector<float>(std::lround(seconds * kRate))};
  for (size_t i = 0; i < sound.samples.size(); ++i)
    sound.samples[i] = static_cast<float>(amplitude * std::sin(2 * std::numbers::pi * i / kCycle));
  return sound;
}

DecodedSound Shipped(const std::string& path) { return DecodedSound::FromOgg(engine::Assets().Read(path)); }

using SoundContent = EngineTest;

TEST_F(SoundContent, EverySoundIsHeardUnclippedAndEveryPieceOfMusicLoopsWithoutASeam) {
  const cfg::Tables tables(&cfg::ReadPackagedTable);
  int music = 0;
  for (const auto& row : tables.TbSound.DataList) {
    const DecodedSound sound = Shipped(row.Path);
    EXPECT_THAT(FaultsOf(sound), IsEmpty()) << row.Path;
    music += sound.Seconds() >= kShortestMusicSeconds;
  }
  EXPECT_EQ(music, 2);
}

TEST_F(SoundContent, TheMeasuresFindEachFault) {
  struct Case {
    const char* name;
    DecodedSound sound;
    std::vector<std::string> faults;
  };
  std::vector<Case> cases{
      {"a whole loop", Tone(46, 0.5), {}},
      {"a short effect", Tone(0.2, 0.5), {}},
      {"a loud effect", Tone(0.2, 1.05), {"clips"}},
      {"a faint effect", Tone(0.2, 0.005), {"is silent"}},
      {"a short loop", Tone(40, 0.5), {"is short"}},
      {"a loop cut in a cycle", Tone(46.0001, 0.5), {"clicks where it loops"}},
      {"a loop with a silent end", Tone(46, 0.5), {"changes level where it loops"}},
  };
  auto& silentEnd = cases.back().sound.samples;
  std::fill(silentEnd.end() - silentEnd.size() / 46, silentEnd.end(), 0.f);
  for (const Case& test : cases)
    EXPECT_THAT(FaultsOf(test.sound), ElementsAreArray(test.faults)) << test.name;
}

TEST_F(SoundContent, ADamagedClipIsRefused) {
  EXPECT_THROW(DecodedSound::FromOgg(engine::Assets().Read("Audio/Click").substr(0, 42)), std::runtime_error);
}

}  // namespace
}  // namespace test
