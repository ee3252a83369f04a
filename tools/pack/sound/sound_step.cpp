/*
 * Turns each sound recipe into a job that renders its layers, mixes them, applies the effects,
 * sets the loudness and encodes the result as Ogg. Recipes are read and checked while planning, so
 * a faulty one fails before any job runs. Scores are not assets of their own; their text counts
 * among the inputs of the recipes that use them.
 */
#include "pack/error.h"
#include "pack/plan.h"
#include "pack/sound/studio.h"
#include "pack/steps.h"
#include "pack/yaml.h"

namespace pack {
namespace {

// Starts every sound's inputs, so changing it makes all cached sounds be rendered again.
constexpr char kRevision[] = "sound 1";
constexpr double kUsualLoudness = -19;
constexpr double kUsualAttack = 0.002;
// The ear hears about this much of a sound as one, and little of what is below this pitch.
constexpr double kLoudnessWindowSeconds = 0.2;
constexpr char kAsTheEarHears[] = "highpass 100";
constexpr double kHighestPeakDecibels = -1.5;

// Either `synth` or `score` is set, never both. `attack` and `hold` shape only a synth layer.
struct Layer {
  std::string synth;
  fs::path score;
  double at;
  double gain;
  double attack;
  double hold;
};

struct Recipe {
  std::string place;
  std::vector<Layer> layers;
  std::string effects;
  double loudness;
  double loop;
  bool stereo;
};

// The readers replace a missing key by a default, so without this check a misspelt key would go
// unnoticed.
void CheckKeys(const Json& object, const std::set<std::string>& known) {
  for (const auto& [key, value] : object.items()) {
    if (key != kPlaceKey && !known.contains(key)) throw Error(PlaceOf(object), "unknown key \"{}\"", key);
  }
}

Layer ReadLayer(const Json& json, const fs::path& folder) {
  Layer layer{json.value("synth", ""),
              json.value("score", ""),
              json.value("at", 0.0),
              json.value("gain", 0.0),
              json.value("attack", kUsualAttack),
              json.value("hold", 0.0)};
  CheckKeys(json, {"synth", "score", "at", "gain", "attack", "hold"});
  // True both when neither is given and when both are.
  if (layer.synth.empty() == layer.score.empty())
    throw Error(PlaceOf(json), "a layer needs a synth or a score");
  if (std::min({layer.at, layer.attack, layer.hold}) < 0) throw Error(PlaceOf(json), "a time is negative");
  if (!layer.score.empty()) layer.score = folder / layer.score;
  return layer;
}

// The handler covers the whole body, so a value of the wrong type or missing `layers` is reported
// with the file's name.
Recipe ReadRecipe(const fs::path& file) try {
  const Json json = ReadYaml(file);
  Recipe recipe{.place = DisplayName(file),
                .effects = json.value("effects", ""),
                .loudness = json.value("loudness", kUsualLoudness),
                .loop = json.value("loop", 0.0),
                .stereo = json.value("stereo", false)};
  CheckKeys(json, {"layers", "effects", "loudness", "loop", "stereo"});
  for (const Json& layer : json.at("layers")) recipe.layers.push_back(ReadLayer(layer, file.parent_path()));
  return recipe;
} catch (const Json::exception& error) {
  throw Error(DisplayName(file), "{}", error.what());
}

// Every layer starts out at full scale, so that its gain means the same whatever its filters took away.
Track RenderLayer(const Layer& layer, const Studio& studio) {
  Track track = layer.score.empty() ? studio.Synthesize(layer.synth) : studio.Perform(layer.score);
  // A layer that peaks at -6 with a gain of -3 is amplified by 3, which puts its peak at -3.
  track.Amplify(layer.gain - track.PeakDecibels());
  if (layer.score.empty()) track.Shape(layer.attack, layer.hold);
  return track;
}

std::string Render(const Recipe& recipe) {
  const int channels = recipe.stereo ? 2 : 1;
  const Studio studio(recipe.place, channels);
  Track track(channels);
  for (const Layer& layer : recipe.layers) track.Mix(RenderLayer(layer, studio), layer.at);
  // Silence has no finite peak, and no gain could bring it to a loudness.
  if (!std::isfinite(track.PeakDecibels())) throw Error(recipe.place, "the sound is silent");
  track = studio.Apply(track, recipe.effects);
  recipe.loop > 0 ? track.FoldIntoLoop(recipe.loop) : track.TrimTail();

  // The filter is applied to a copy for measuring only; the sound that is encoded keeps its low
  // notes.
  const double heard = studio.Apply(track, kAsTheEarHears).Loudness(kLoudnessWindowSeconds);
  // The peak limit wins over the loudness: a sound heard at -25 needs 6 to reach -19, but with its
  // peak at -4 it gets only 2.5.
  track.Amplify(std::min(recipe.loudness - heard, kHighestPeakDecibels - track.PeakDecibels()));
  return studio.EncodeOgg(track);
}

}  // namespace

void PlanSounds(Plan& plan) {
  // Claims the scores so that no later step takes them; they are read through the recipes instead.
  plan.Take("Audio/", ".abc");
  for (const Source& source : plan.Take("Audio/", ".yaml")) {
    const Recipe recipe = ReadRecipe(source.file);
    std::string inputs = kRevision + source.path + ReadFile(source.file);
    for (const Layer& layer : recipe.layers) {
      if (!layer.score.empty()) inputs += ReadFile(layer.score);
    }
    plan.Add({inputs, [=] { return std::vector<Asset>{{source.AssetPath(), Render(recipe)}}; }});
  }
}

}  // namespace pack
