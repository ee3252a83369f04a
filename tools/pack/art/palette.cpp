/*
 * Reads colour texts and works out ramps of light, base and shade. Color turns a text into one
 * colour, Tones turns it into a whole ramp, and Tone picks or mixes one tone of a ramp; they call
 * one another, since a mix or a ramp may name other ramps. The darker tones lean towards "ink", so
 * a ramp of that name must exist before they are used. Text that cannot be read throws
 * std::invalid_argument without a position, for the caller to add one.
 */
#include "pack/art/palette.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "pack/art/svg_file.h"

namespace pack {
namespace {

constexpr Rgb kWhite{255, 255, 255};
// Light is warm and shadow is cool, also on a ramp derived from one colour.
constexpr Rgb kSunlight{255, 252, 224};
constexpr Rgb kShadow{58, 22, 84};
constexpr double kDerivedLight = 0.48;
constexpr double kDerivedShade = 0.32;
// How far the tones below the shade lie towards the ink.
constexpr double kDark = 0.3;
constexpr double kDeep = 0.5;

Rgb Mix(const Rgb& from, const Rgb& to, double amount) {
  return {std::lerp(from[0], to[0], amount), std::lerp(from[1], to[1], amount),
          std::lerp(from[2], to[2], amount)};
}

std::invalid_argument UnknownColor(std::string_view text) {
  return std::invalid_argument(fmt::format("there is no colour '{}'", text));
}

Rgb ParseHex(std::string_view text) {
  const std::string digits(text.substr(1));
  const bool hexadecimal = digits.find_first_not_of("0123456789abcdefABCDEF") == std::string::npos;
  if (!hexadecimal || (digits.size() != 3 && digits.size() != 6)) throw UnknownColor(text);
  const std::size_t width = digits.size() / 3;
  Rgb color;
  for (std::size_t i = 0; i < color.size(); ++i) {
    // A single digit is doubled by the factor 0x11: "#f80" gives 15, 8 and 0 times 17, so 255, 136
    // and 0, the same as "#ff8800".
    color[i] = std::stoi(digits.substr(i * width, width), nullptr, 16) * (width == 1 ? 0x11 : 1);
  }
  return color;
}

// What comes before the first separator, and what comes after it.
std::pair<std::string_view, std::string_view> Split(std::string_view text, char separator) {
  // Without a separator the whole text comes first and the second part is empty, which Tone reads
  // as the base.
  const std::size_t at = text.find(separator);
  return {text.substr(0, at), at == std::string_view::npos ? "" : text.substr(at + 1)};
}

}  // namespace

Palette Palette::Swapped(std::string_view swaps) const {
  Palette swapped = *this;
  for (const std::string& pair : Words(swaps)) {
    const auto [from, to] = Split(pair, ':');
    // Only a ramp that exists can be replaced, so a misspelt name fails instead of quietly adding
    // a ramp.
    if (!_ramps.contains(from))
      throw std::invalid_argument(fmt::format("there is no ramp '{}' to swap", from));
    // Tones reads this palette, not the changed copy, so "red:blue blue:red" exchanges the two.
    swapped.Define(std::string(from), Tones(to));
  }
  return swapped;
}

Rgb Palette::Color(std::string_view text) const {
  if (text.starts_with('#')) return ParseHex(text);
  if (text == "white") return kWhite;
  if (text.starts_with("mix(") && text.ends_with(')')) {
    // "mix(red,blue,30)" splits into red, blue and 30, which is 0.3 of the way from red to blue.
    // The split is at the first commas, so neither colour can itself be a mix. Percentages outside
    // 0 to 100 are clamped.
    const auto [from, rest] = Split(Split(text.substr(0, text.size() - 1), '(').second, ',');
    const auto [to, percent] = Split(rest, ',');
    const std::vector<double> amount = Numbers(std::string(percent));
    if (amount.size() != 1) throw UnknownColor(text);
    return Mix(Color(from), Color(to), std::clamp(amount[0] / 100, 0.0, 1.0));
  }
  const auto [name, tone] = Split(text, '.');
  const auto ramp = _ramps.find(name);
  if (ramp == _ramps.end()) throw UnknownColor(text);
  return Tone(ramp->second, tone);
}

Rgb Palette::Tone(const Ramp& ramp, std::string_view tone) const {
  if (tone.empty() || tone == "base") return ramp.base;
  if (tone == "light") return ramp.light;
  if (tone == "shade") return ramp.shade;
  // "ink" without a tone gives its base at once, so this also ends for the dark tone of the ink
  // ramp itself.
  if (tone == "dark") return Mix(ramp.shade, Color("ink"), kDark);
  if (tone == "deep") return Mix(ramp.shade, Color("ink"), kDeep);
  throw std::invalid_argument(fmt::format("'{}' is not one of light, base, shade, dark and deep", tone));
}

Ramp Palette::Tones(std::string_view text) const {
  if (const auto words = Words(text); words.size() == 3)
    return {Color(words[0]), Color(words[1]), Color(words[2])};
  // Runs before the ramp is looked up, so an unknown name or tone has already thrown.
  const Rgb color = Color(text);
  const auto [name, tone] = Split(text, '.');
  if (const auto named = _ramps.find(name); named != _ramps.end()) {
    const Ramp& ramp = named->second;
    if (tone.empty() || tone == "base") return ramp;
    // The chosen tone becomes the base and its neighbours move along: "red.light" gives white,
    // red's light and red's base.
    if (tone == "light") return {kWhite, color, ramp.base};
    if (tone == "shade") return {ramp.base, color, Tone(ramp, "dark")};
  }
  // Also reached by dark and deep tones, hex colours and mixes. A channel of 100 becomes 174.4
  // towards a sunlight of 255, and 86.56 towards a shadow of 58.
  return {Mix(color, kSunlight, kDerivedLight), color, Mix(color, kShadow, kDerivedShade)};
}

// Channels stay fractional until they are rounded here. They must lie within 0 to 255, or a
// channel would not fit two digits.
std::string ToHex(const Rgb& color) {
  return fmt::format("#{:02x}{:02x}{:02x}", std::lround(color[0]), std::lround(color[1]),
                     std::lround(color[2]));
}

}  // namespace pack
