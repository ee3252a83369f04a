/*
 * Turns the device's locale into a language code and uses it to choose sprites and translated
 * terms. CurrentCode is the root: GetLanguage and GetLanguageIncudeCN narrow its answer to fixed
 * sets, and TranslationOf puts it into an asset path. Sprites are found by suffix or by a
 * translated path, and both kinds load through ResManager.
 */
#include "framework/language_utility.h"

#include "data/device_language.h"
#include "engine/core/application.h"
#include "shell/res_manager.h"

namespace tarnwick {
namespace {

std::string WithLanguageSuffix(const std::string& path) {
  constexpr const char* kSuffixes[] = {"_cn", "_cnt", "_en", "_vi"};
  // The enum value is the index, so the suffixes must keep the order CN, TW, EN, VI. Loading and
  // releasing both build their path here, and so name the same sprite as long as the locale stays
  // the same.
  return path + kSuffixes[static_cast<int>(LanguageUtility::GetLanguageIncudeCN())];
}

std::string TranslationOf(const std::string& term) {
  const std::string path = "Localization/" + LanguageUtility::CurrentCode();
  if (!Assets().Contains(path)) return {};
  const Json terms = Assets().ReadJson(path);
  return terms[term].IsString() ? terms[term].String() : std::string();
}

}  // namespace

std::string LanguageUtility::CurrentCode() {
  const std::string language = LanguageNameOf(App().locale);
  if (language == "ChineseSimplified") return "zh-CN";
  if (language == "ChineseTraditional") return "zh-TW";
  if (language == "English") return "en";
  // A locale of "fr_FR" gives "fr"; one without a separator is kept whole, because substr then
  // runs to the end.
  return App().locale.substr(0, App().locale.find_first_of("_-.@"));
}

std::string LanguageUtility::GetLanguage() {
  const std::string code = CurrentCode();
  // Both Chinese codes and unlisted ones such as "fr" become "zh".
  return code == "en" || code == "vi" ? code : "zh";
}

LanguageUtility::LanguageType LanguageUtility::GetLanguageIncudeCN() {
  const std::string code = CurrentCode();
  if (code == "zh-TW") return LanguageType::TW;
  if (code == "en") return LanguageType::EN;
  return code == "vi" ? LanguageType::VI : LanguageType::CN;
}

SpritePtr GameUtil::GetLanguageSprite(const std::string& path) {
  return ResManager::Ins().LoadAsset<Sprite>(WithLanguageSuffix(path));
}

void GameUtil::ReleaseLanguageSprite(const std::string& path) {
  ResManager::Ins().ReleaseRes(WithLanguageSuffix(path));
}

std::string LocalizationExtension::Localization(const std::string& term,
                                                const std::optional<std::string>& message) {
  // An empty translation counts as a missing one.
  if (std::string translation = TranslationOf(term); !translation.empty()) return translation;
  LogWarning("Localization term not found: " + term);
  return message.value_or(term);
}

SpritePtr LocalizationExtension::LocalizationSprite(const std::string& spriteKey) {
  const std::string path = TranslationOf(spriteKey);
  // A missing term gives null here without the warning that Localization logs.
  return path.empty() ? nullptr : ResManager::Ins().LoadAsset<Sprite>(path);
}

}  // namespace tarnwick
