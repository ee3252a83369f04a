#pragma once

#include <optional>
#include <string>

#include "engine/render/sprite.h"
#include "framework/prelude.h"

namespace tarnwick {

// The language of the device, as opposed to the one that the player chose. It picks the texts of
// notifications and the pictures that have words in them.
struct LanguageUtility {
  enum class LanguageType { CN, TW, EN, VI };

  // "zh-CN", "zh-TW", or the locale's language alone, such as "en".
  static std::string CurrentCode();
  // "zh", "en" or "vi".
  static std::string GetLanguage();
  // CN for any language that is not listed.
  static LanguageType GetLanguageIncudeCN();
};

namespace GameUtil {

// The sprite whose path is this one with the suffix of the device's language.
SpritePtr GetLanguageSprite(const std::string& path);
void ReleaseLanguageSprite(const std::string& path);

}  // namespace GameUtil

// Terms in the device's language, from the optional asset "Localization/<code>": a map of term to
// translation.
namespace LocalizationExtension {

// A term without a translation is a warning, and gives the message or else the term itself.
std::string Localization(const std::string& term, const std::optional<std::string>& message = {});
template <class... Args>
std::string LocalizationFormat(const std::string& term, const Args&... args) {
  return Format(Localization(term), args...);
}
// For a term that translates to the path of a sprite; null if it has no translation.
SpritePtr LocalizationSprite(const std::string& spriteKey);

}  // namespace LocalizationExtension

}  // namespace tarnwick
