#include <cmath>
#include <numbers>
#include <random>
#include <set>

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
// A listener hears the level of about this much music at once, and does not notice a step smaller than this
// from the end of a loop to its start.
constexpr double kSeamSeconds = 0.5;
constexpr double kLargestSeamDecibels = 3;
// A loop clicks if the step it takes from its end to its start is steeper than nearly all steps inside it.
constexpr double kSteepStepFraction = 0.999;

// Two sounds closer than this sound like one played twice.
constexpr double kAlikeDecibels = 3;
// The ear's measure: the loudest fifth of a second, without the rumble that it hardly hears.
constexpr double kLoudnessWindowSeconds = 0.2;
constexpr double kLowestHeardPitch = 100;

// How loud each kind of sound is made. A fight's many shots and deaths, and the taps at home, sit low and
// spread a little (the most frequent lowest) so that a crowd stays clear of the sound card's limiter; what
// comes once in a while stands out, each kind at one level.
struct Kind {
  const char* name;
  double quietest;
  double loudest;
  std::set<std::string> sounds;
};
const Kind kKinds[] = {
    {"frequent",
     -29.5,
     -25.5,
     {"Click", "Lift", "Snap", "WheelTick", "GunShot", "CannonShot", "Flame", "RocketLaunch", "BallThrow",
      "CannonWindUp", "LaserLoop", "ShieldThrow", "Zap", "ShellBurst", "DeathSquish", "DeathSqueak",
      "DeathGrunt", "DeathBlast", "DeathClank"}},
    {"reward", -24, -22, {"Reward", "Upgrade", "Merge", "BoxOpen"}},
    {"ultimate",
     -23.5,
     -20.5,
     {"ShellShower", "DragonBreath", "ChainStorm", "IronCharge", "BlackHole", "TidalWall"}},
    {"boss", -22, -20, {"DeathBoss", "BossRoar", "BossScreech", "BossHorn"}},
    {"music", -20, -18, {"HomeMusic", "BattleMusic"}},
};

const Kind* KindOf(const std::string& path) {
  const std::string name = path.substr(path.rfind('/') + 1);
  for (const Kind& kind : kKinds) {
    if (kind.sounds.contains(name)) return &kind;
  }
  return nullptr;
}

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

constexpr int kRate = 44100;

// A mono tone with a cycle of `cycle` samples (100 makes 441 Hz, and a loop of whole seconds cuts no cycle),
// at `endAmplitude` over its last second if that is given.
DecodedSound Tone(double seconds, double amplitude, double endAmplitude = -1, double cycle = 100) {
  if (endAmplitude < 0) endAmplitude = amplitude;
  DecodedSound sound{1, kRate, std::vector<float>(std::lround(seconds * kRate))};
  const size_t end = sound.samples.size() - std::min<size_t>(kRate, sound.samples.size());
  for (size_t i = 0; i < sound.samples.size(); ++i)
    sound.samples[i] =
        static_cast<float>((i < end ? amplitude : endAmplitude) * std::sin(2 * std::numbers::pi * i / cycle));
  return sound;
}

// A burst of noise that dies away over `seconds`, the same burst for the same seed.
DecodedSound Burst(double seconds, unsigned seed) {
  DecodedSound sound{1, kRate, std::vector<float>(std::lround(seconds * kRate))};
  std::mt19937 random(seed);
  std::uniform_real_distribution<float> noise(-0.5f, 0.5f);
  for (size_t i = 0; i < sound.samples.size(); ++i)
    sound.samples[i] = noise(random) * static_cast<float>(sound.samples.size() - i) / sound.samples.size();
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
  const std::vector<Case> cases{
      {"a whole loop", Tone(46, 0.5), {}},
      {"a short effect", Tone(0.2, 0.5), {}},
      {"a loud effect", Tone(0.2, 1.05), {"clips"}},
      {"a faint effect", Tone(0.2, 0.005), {"is silent"}},
      {"a short loop", Tone(40, 0.5), {"is short"}},
      {"a loop cut in a cycle", Tone(46.0001, 0.5), {"clicks where it loops"}},
      {"a loop with a silent end", Tone(46, 0.5, 0), {"changes level where it loops"}},
      {"a loop that ends 6 dB down", Tone(46, 0.5, 0.25), {"changes level where it loops"}},
      {"a loop that ends 2 dB down", Tone(46, 0.5, 0.4), {}},
  };
  for (const Case& test : cases)
    EXPECT_THAT(FaultsOf(test.sound), ElementsAreArray(test.faults)) << test.name;
}

TEST_F(SoundContent, NoTwoSoundRowsSoundAlike) {
  const cfg::Tables tables(&cfg::ReadPackagedTable);
  const auto& rows = tables.TbSound.DataList;
  std::vector<Spectrogram> sounds;
  sounds.reserve(rows.size());
  for (const auto& row : rows) sounds.emplace_back(Shipped(row.Path));
  for (size_t i = 0; i < rows.size(); ++i) {
    for (size_t j = i + 1; j < rows.size(); ++j)
      EXPECT_GT(sounds[i].DistanceDecibels(sounds[j]), kAlikeDecibels)
          << rows[i].Path << " and " << rows[j].Path;
  }
}

TEST_F(SoundContent, TheDistanceTellsOneSoundPlayedTwiceFromTwoSounds) {
  struct Case {
    const char* name;
    DecodedSound first;
    DecodedSound second;
    bool isAlike;
  };
  DecodedSound quieter = Burst(0.4, 1);
  for (float& sample : quieter.samples) sample *= 0.8f;
  const std::vector<Case> cases{
      {"one clip", Burst(0.4, 1), Burst(0.4, 1), true},
      {"other noise", Burst(0.4, 1), Burst(0.4, 2), true},
      {"2 dB quieter", Burst(0.4, 1), quieter, true},
      {"noise and a tone", Burst(0.4, 1), Tone(0.4, 0.3), false},
      {"an octave apart", Tone(0.4, 0.3), Tone(0.4, 0.3, -1, 50), false},
      {"longer", Burst(0.4, 1), Burst(0.8, 1), false},
  };
  for (const Case& test : cases)
    EXPECT_EQ(Spectrogram(test.first).DistanceDecibels(Spectrogram(test.second)) < kAlikeDecibels,
              test.isAlike)
        << test.name;
}

TEST_F(SoundContent, EverySoundIsAsLoudAsTheRestOfItsKind) {
  const cfg::Tables tables(&cfg::ReadPackagedTable);
  for (const auto& row : tables.TbSound.DataList) {
    const Kind* kind = KindOf(row.Path);
    if (!kind) {
      ADD_FAILURE() << row.Path << " is of no kind";
      continue;
    }
    const double loudness = Shipped(row.Path).LoudnessDecibels(kLoudnessWindowSeconds, kLowestHeardPitch);
    EXPECT_GE(loudness, kind->quietest)
        << row.Path << " is quieter than the other " << kind->name << " sounds";
    EXPECT_LE(loudness, kind->loudest) << row.Path << " is louder than the other " << kind->name << " sounds";
  }
}

TEST_F(SoundContent, TheLoudnessIsWhatTheEarHears) {
  // A tone of amplitude 0.5 has a mean power of 1/8, 9 dB below full scale.
  EXPECT_NEAR(Tone(1, 0.5).LoudnessDecibels(kLoudnessWindowSeconds, kLowestHeardPitch), -9.03, 0.1);
  // A sound shorter than the window is heard as quieter: a quarter of it, 6 dB.
  EXPECT_NEAR(Tone(0.05, 0.5).LoudnessDecibels(kLoudnessWindowSeconds, kLowestHeardPitch), -15.05, 0.2);
  // A rumble an octave below the lowest pitch heard is mostly taken out.
  EXPECT_LT(Tone(1, 0.5, -1, kRate / 50.0).LoudnessDecibels(kLoudnessWindowSeconds, kLowestHeardPitch), -20);
}

TEST_F(SoundContent, ADamagedClipIsRefused) {
  EXPECT_THROW(DecodedSound::FromOgg(engine::Assets().Read("Audio/Click").substr(0, 42)), std::runtime_error);
}

}  // namespace
}  // namespace test
