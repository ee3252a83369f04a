/*
 * Reads an animation into timelines, each a curve for one channel of one bone, and a sorted list
 * of events. A ValueReader is handed down with each channel to turn words into numbers, so that
 * numbers, colours and parts share the same code for keys and curves. Key times stay fractions of
 * the animation's length, while event times are turned into seconds.
 */
#include <charconv>
#include <map>
#include <sstream>

#include "engine/animation/rig_reader.h"
#include "engine/scene/fields.h"

namespace engine {
namespace {

using Words = std::vector<std::string>;
// Turns the word that stands for a value into the number that a curve holds.
using ValueReader = std::function<float(const std::string&)>;

Words Split(const Json& json) {
  std::string text;
  ReadValue(json, text);
  std::istringstream stream(text);
  return {std::istream_iterator<std::string>(stream), {}};
}

float ParseNumber(const std::string& word) {
  float number = 0;
  const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), number);
  // The number must use up the whole word. A string's data ends in a null, so end points at that
  // null after "1.5", but at the x after "1.5x".
  if (error != std::errc() || *end != 0) throw ContentError("\"" + word + "\" is not a number");
  return number;
}

Easing ParseEasing(std::string word) {
  // Split never yields an empty word, so there is a first letter to raise. "in" becomes "In" and
  // is then looked up as "InQuad".
  word[0] = static_cast<char>(std::toupper(word[0]));
  if (const auto easing = ParseEnum<Easing>(word == "In" || word == "Out" ? word + "Quad" : word))
    return *easing;
  throw ContentError("\"" + word + "\" is not an ease");
}

Curve ReadKeys(const Json& json, float rest, const ValueReader& readValue) {
  // Every list starts from the bone's set-up value at time 0, so one whose first written key is at
  // 0.3 still has a key to come from.
  Curve curve{.keys = {{0, rest}}};
  for (const Json& item : json.Items()) {
    const Words words = Split(item);
    if (words.size() < 2 || words.size() > 3)
      throw ContentError("a key is a time, a value and perhaps an ease");
    Curve::Key key{ParseNumber(words[0]), readValue(words[1])};
    if (words.size() == 3) key.easing = ParseEasing(words[2]);
    // Equal times are allowed, falling ones are not. As the first key is at 0, the comparison with
    // the last key also refuses negative times.
    if (key.at < curve.keys.back().at || key.at > 1)
      throw ContentError("times must rise from 0 to at most 1");
    curve.keys.push_back(key);
  }
  return curve;
}

Curve ReadCurve(const Json& json, float rest, const ValueReader& readValue) {
  if (json.IsArray()) return ReadKeys(json, rest, readValue);
  const Words words = Split(json);
  // One word is a value to hold throughout, so the curve gets a single key and the resting value
  // plays no part.
  if (words.size() == 1) return {.keys = {{0, readValue(words[0])}}};

  // Arguments at the end may be left off: "wave 5" is read with 5, 1 and 0.
  const auto argument = [&](size_t i, float usual) {
    return i < words.size() ? ParseNumber(words[i]) : usual;
  };
  const std::string shape = words.empty() ? "" : words[0];
  // A spin is two keys a number of full turns apart: with a rest of 10, "spin 2" runs from 10 to
  // 730 at an even speed.
  if (shape == "spin") return {.keys = {{0, rest}, {1, rest + 360 * argument(1, 1), Easing::Linear}}};
  if (shape != "wave" && shape != "hop")
    throw ContentError("expected a value, a list of keys, wave, hop or spin");
  return {shape == "wave" ? Curve::Shape::Wave : Curve::Shape::Hop,
          {},
          rest,
          argument(1, 0),
          argument(2, 1),
          argument(3, 0)};
}

BoneValues::Channel NumberChannel(const std::string& name) {
  using enum BoneValues::Channel;
  // Colours and parts are absent because ReadChannel handles them before it asks here. Note that
  // "spray" moves the Burst channel.
  static const std::map<std::string, BoneValues::Channel> kChannels = {
      {"x", X},           {"y", Y},           {"turn", Turn},     {"lean", Lean},   {"scale", Scale},
      {"scaleX", ScaleX}, {"scaleY", ScaleY}, {"squash", Squash}, {"alpha", Alpha}, {"spray", Burst}};
  const auto found = kChannels.find(name);
  if (found == kChannels.end()) throw ContentError("there is no such channel");
  return found->second;
}

Color ParseColor(const std::string& word) {
  if (const auto color = Color::Parse(word)) return *color;
  throw ContentError("\"" + word + "\" is not a colour");
}

void ReadChannel(const Json& json, int bone, Rig& rig, RigAnimation& animation) {
  // The reference it returns holds only until the next call, which may move the timelines in
  // memory.
  const auto add = [&](BoneValues::Channel channel, const ValueReader& readValue) -> Curve& {
    animation.timelines.push_back(
        {bone, channel, ReadCurve(json, rig.bones[bone].setup[channel], readValue)});
    return animation.timelines.back().curve;
  };
  if (json.Key() == "color") {
    // One "color" becomes three timelines: the same JSON is read three times, and each pass keeps
    // one component. The colour's own alpha is not used, as "alpha" is a channel by itself.
    add(BoneValues::Red, [](const std::string& word) { return ParseColor(word).r; });
    add(BoneValues::Green, [](const std::string& word) { return ParseColor(word).g; });
    add(BoneValues::Blue, [](const std::string& word) { return ParseColor(word).b; });
  } else if (json.Key() == "part") {
    Curve& curve =
        add(BoneValues::Part, [&](const std::string& word) { return AddAttachment(rig, bone, word); });
    if (curve.shape != Curve::Shape::Keys) throw ContentError("parts can only be keyed");
    // These values are attachment numbers, and one halfway between two of them would mean nothing,
    // so every key steps, whatever ease was written.
    for (Curve::Key& key : curve.keys) key.easing = Easing::Step;
  } else {
    add(NumberChannel(json.Key()), ParseNumber);
  }
}

// The key names a bone; with a final '?' it may be one that this rig lacks.
void ReadBoneChannels(const Json& json, Rig& rig, RigAnimation& animation) {
  std::string_view name = json.Key();
  if (name.ends_with('?')) {
    name.remove_suffix(1);
    // Only the '?' makes this silent; without it RequireBone throws for a missing bone.
    if (rig.FindBone(name) == RigBone::kNone) return;
  }
  const int bone = RequireBone(rig, name);
  if (!json.IsObject()) throw ContentError("expected named channels");
  for (const Json& channel : json.Items())
    ReadMember(channel, [&] { ReadChannel(channel, bone, rig, animation); });
}

void ReadEvents(const Json& json, RigAnimation& animation) {
  for (const Json& event : json.Items()) {
    const float at = event.Float();
    if (at < 0 || at > 1) throw ContentError("a time lies between 0 and 1");
    // Whatever follows '#' is dropped, which lets one event be listed several times under
    // different keys: "step#2" at 0.5 in an animation of 3 seconds becomes "step" at 1.5.
    animation.events.push_back({event.Key().substr(0, event.Key().find('#')), at * animation.length});
  }
  // Events may be written in any order but are kept by time; those at the same time stay as they
  // were read.
  std::ranges::stable_sort(animation.events, {}, &RigAnimation::Event::time);
}

}  // namespace

RigAnimation ReadAnimation(const Json& json, Rig& rig) {
  RigAnimation animation;
  animation.name = json.Key();
  // The length is taken before the other members, wherever it is written, because event times are
  // scaled by it. It must be above zero: Skeleton::Advance, for one, wraps the ambient time by it.
  if (!json["length"].IsNumber() || json["length"].Float() <= 0)
    throw ContentError("needs a length in seconds");
  animation.length = json["length"].Float();
  for (const Json& member : json.Items()) {
    if (member.Key() == "events") {
      ReadMember(member, [&] { ReadEvents(member, animation); });
    } else if (member.Key() != "length") {
      ReadMember(member, [&] { ReadBoneChannels(member, rig, animation); });
    }
  }
  return animation;
}

}  // namespace engine
