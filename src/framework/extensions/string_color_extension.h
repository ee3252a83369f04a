#pragma once

#include <string_view>

#include "framework/prelude.h"

namespace tarnwick::StringColorExtension {

// Reads "RRGGBB" or "RRGGBBAA", with or without a leading '#'. Anything else is a logged error and gives
// white.
inline Color ToColor(std::string_view color) {
  const auto parsed = Color::Parse(color);
  if (!parsed) LogError(Format("\"{0}\" is not a colour", color));
  return parsed.value_or(Color{});
}

inline Color ToColor(std::string_view color, float alpha) { return ToColor(color).WithAlpha(alpha); }

}  // namespace tarnwick::StringColorExtension
