#pragma once

#include <string>
#include <string_view>

namespace tarnwick {

// The name under which the settings store the language of a locale such as "ko_KR" or "zh-Hant".
std::string LanguageNameOf(std::string_view locale);

}  // namespace tarnwick
