// What a player hears in the busiest fight: every weapon firing into a crowd that dies as fast as it comes,
// the car's ultimate whenever it is ready, and the battle music. The sounds that the game plays are mixed
// here as the sound card would mix them, before its limiter, so that the figures show how near the sum comes
// to clipping.

#include <map>

#include "battle/view/player_entity_object.h"
#include "battle/world/battle_world.h"
#include "battle/world/game_world_manager.h"
#include "bench/budget.h"
#include "bench/busy_fight.h"
#include "bench/stage_run.h"
#include "engine/audio/audio_system.h"
#include "engine/core/random.h"
#include "shell/audio_manager.h"
#include "skirmish/skirmish.h"
#include "support/decoded_sound.h"

namespace bench {
namespace {

using namespace tarnwick;

constexpr int kBattleMusic = 5;
constexpr int kMonsters = 60;
constexpr float kFrailty = 0.3f;  // of a monster's usual health, so that they die all the time
constexpr int kFrames = 20 * play::Player::kFramesPerSecond;
constexpr int kFramesBetweenUltimates = 4 * play::Player::kFramesPerSecond;
constexpr int kRate = 44100;
constexpr int kChannels = 2;
constexpr double kLoudnessSeconds = 0.4;
// The sound card's limiter turns the sum down above this share of full scale.
constexpr float kLimiterCeiling = 0.95f;

double Decibels(double amplitude) { return 20 * std::log10(amplitude); }

// Adds the sounds that play during frames, each from where it stood when the frame began.
class Mixdown {
 public:
  void AddFrame(const std::vector<engine::PlayingSound>& playing, double frameSeconds) {
    const size_t frames = std::lround(frameSeconds * kRate);
    const size_t start = _sum.size();
    _sum.resize(start + frames * kChannels);
    for (const engine::PlayingSound& sound : playing) {
      const test::DecodedSound& clip = Decoded(sound.clip->Path());
      double position = (sound.position - frameSeconds * sound.settings.pitch) * kRate;
      for (size_t frame = 0; frame < frames; ++frame, position += sound.settings.pitch) {
        auto at = static_cast<long>(position);
        if (sound.settings.loop) at %= clip.Frames();
        if (at < 0 || at >= clip.Frames()) continue;
        for (int side = 0; side < kChannels; ++side) {
          const float sample = clip.samples[at * clip.channels + side % clip.channels];
          _sum[start + frame * kChannels + side] += sound.settings.volume * sample;
        }
      }
    }
  }

  double PeakDecibels() const {
    float peak = 0;
    for (const float sample : _sum) peak = std::max(peak, std::abs(sample));
    return Decibels(peak);
  }
  double ShareOverCeiling() const {
    const auto over =
        std::ranges::count_if(_sum, [](float sample) { return std::abs(sample) > kLimiterCeiling; });
    return static_cast<double>(over) / static_cast<double>(_sum.size());
  }
  double LoudestDecibels() const {
    const size_t window = std::lround(kLoudnessSeconds * kRate) * kChannels;
    double energy = 0, most = 0;
    for (size_t i = 0; i < _sum.size(); ++i) {
      energy += _sum[i] * _sum[i];
      if (i >= window) energy -= _sum[i - window] * _sum[i - window];
      most = std::max(most, energy);
    }
    return 10 * std::log10(most / static_cast<double>(window));
  }

 private:
  const test::DecodedSound& Decoded(const std::string& path) {
    auto [place, isNew] = _clips.try_emplace(path);
    if (isNew) place->second = test::DecodedSound::FromOgg(engine::Assets().Read(path));
    return place->second;
  }

  std::map<std::string, test::DecodedSound> _clips;
  std::vector<float> _sum;
};

Mixdown MixFight(int car) {
  const TemporaryFolder save;
  StageRun run;
  App().dataFolder = save.Path();
  Random::Seed(1);
  Skirmish::Begin({.pieces = kEveryWeapon, .car = car, .quiet = true});
  while (!CurrentBattle().GetGameStart()) run.Step();
  AudioManager::Ins().PlayBgm(kBattleMusic);

  Mixdown mix;
  for (int frame = 0; frame < kFrames; ++frame) {
    TopUpCrowd(kMonsters, kFrailty);
    if (frame % kFramesBetweenUltimates == 0) CurrentBattle().GetPlayerEntityObject()->StartSkill();
    run.Step();
    mix.AddFrame(engine::Audio().Playing(), 1.0 / play::Player::kFramesPerSecond);
  }
  return mix;
}

// One fight for each car, since each has an ultimate of its own.
void FightMix(benchmark::State& state) {
  constexpr int kFirstCar = 1001;
  constexpr int kCars = 6;
  double peak = -INFINITY, loudest = -INFINITY, overCeiling = 0;
  for (auto _ : state) {
    for (int car = kFirstCar; car < kFirstCar + kCars; ++car) {
      const Mixdown mix = MixFight(car);
      peak = std::max(peak, mix.PeakDecibels());
      loudest = std::max(loudest, mix.LoudestDecibels());
      overCeiling = std::max(overCeiling, mix.ShareOverCeiling());
    }
  }
  state.counters["loudest_db"] = loudest;
  state.counters["over_ceiling"] = overCeiling;
  // Above the ceiling the limiter would duck the whole mix for a moment.
  RequireAtMost(state, "peak_db", peak, Decibels(kLimiterCeiling));
}

BENCHMARK(FightMix)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace bench
