#pragma once

#include <concepts>
#include <span>
#include <string>
#include <vector>

#include "framework/prelude.h"

namespace tarnwick {

// Every visible text is a language id. These give its text in the player's language, or an empty one while
// there is no SettingHub yet.
namespace Int_Extension {

std::string GetLanguage(int languageID);
// The arguments are language ids themselves, whose texts fill {0}, {1} and so on.
std::string ToLanguage(int languageID, const std::vector<int>& args = {});
std::string ToLanguage(int languageID, int first, std::same_as<int> auto... rest) {
  return ToLanguage(languageID, std::vector<int>{first, rest...});
}
// `format` fills {0}.
std::string ToLanguage(int languageID, const std::string& format);

// "hh:mm:ss", without whole days or a sign.
std::string ToTimeString(int seconds);

}  // namespace Int_Extension

// The text as widgets show it: each written "\n" is a line break, and the arguments, if any, fill its
// placeholders.
std::string DisplayText(int languageID, std::span<const FormatArg> formatObj = {});

}  // namespace tarnwick
