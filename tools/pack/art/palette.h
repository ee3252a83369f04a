#pragma once

#include <array>
#include <map>
#include <string>
#include <string_view>

namespace pack {

using Rgb = std::array<double, 3>;

// The three tones of one material.
struct Ramp {
  Rgb light;
  Rgb base;
  Rgb shade;
};

// Colours by name. What it cannot understand it throws as std::invalid_argument.
class Palette {
 public:
  void Define(const std::string& name, const Ramp& ramp) { _ramps[name] = ramp; }

  // This palette after a list such as "gold:red steel:iron", each pair making the first name mean the
  // second.
  Palette Swapped(std::string_view swaps) const;

  // "#fd3", "#ffd030", "gold", "gold.light" (or .base, .shade, .dark, .deep), or "mix(gold,white,25)".
  Rgb Color(std::string_view text) const;

  // A ramp's name; "gold.shade" or "gold.light" for that ramp a step darker or lighter; three colours, light
  // to shade; or one colour, from which the other tones are derived.
  Ramp Tones(std::string_view text) const;

 private:
  Rgb Tone(const Ramp& ramp, std::string_view tone) const;

  std::map<std::string, Ramp, std::less<>> _ramps;
};

std::string ToHex(const Rgb& color);

}  // namespace pack
