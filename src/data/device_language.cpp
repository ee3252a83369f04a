/*
 * Cuts a locale down to its language code and looks that up in a fixed table, while Chinese is
 * settled apart by script or region.
 */
#include "data/device_language.h"

#include <algorithm>
#include <array>

namespace tarnwick {
namespace {

using Name = std::pair<std::string_view, std::string_view>;

constexpr auto kNames = std::to_array<Name>({
    {"", "English"},
    {"C", "English"},
    {"POSIX", "English"},
    {"en", "English"},
    {"ko", "Korean"},
    {"de", "German"},
    {"es", "Spanish"},
    {"fr", "French"},
    {"it", "Italian"},
    {"ja", "Japanese"},
    {"pt", "Portuguese"},
    {"ru", "Russian"},
    {"vi", "Vietnamese"},
});

// A script, where the locale names one, counts for more than its region.
bool IsTraditional(std::string_view locale) {
  const auto has = [locale](std::string_view part) { return locale.find(part) != locale.npos; };
  // "zh_Hans_HK" is simplified although it holds "HK"; "zh_HK" is traditional. The search minds
  // case.
  return !has("Hans") && (has("Hant") || has("TW") || has("HK") || has("MO"));
}

}  // namespace

std::string LanguageNameOf(std::string_view locale) {
  // Without a separator, find_first_of gives npos and the whole locale is the code; "ko_KR.UTF-8"
  // gives "ko".
  const std::string_view code = locale.substr(0, locale.find_first_of("_-.@"));
  if (code == "zh") return IsTraditional(locale) ? "ChineseTraditional" : "ChineseSimplified";
  const auto found = std::ranges::find(kNames, code, &Name::first);
  return std::string(found == kNames.end() ? "Unknown" : found->second);
}

}  // namespace tarnwick
