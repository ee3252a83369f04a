/*
 * Looks texts up by id through SettingHub and fills their placeholders, with GetLanguage as the
 * one way to the hub for the other text functions.
 */
#include "framework/language.h"

#include "data/hubs/setting_hub.h"

namespace tarnwick {

std::string Int_Extension::GetLanguage(int languageID) {
  return SettingHub::Exists() ? SettingHub::Ins().GetLanguageText(languageID) : std::string();
}

std::string Int_Extension::ToLanguage(int languageID, const std::vector<int>& args) {
  if (args.empty()) return GetLanguage(languageID);
  std::vector<FormatArg> texts;
  texts.reserve(args.size());
  for (const int id : args) texts.emplace_back(GetLanguage(id));
  return FormatList(GetLanguage(languageID), texts);
}

std::string Int_Extension::ToLanguage(int languageID, const std::string& format) {
  return Format(GetLanguage(languageID), format);
}

std::string Int_Extension::ToTimeString(int seconds) {
  // 90061 seconds is one day, one hour, one minute and one second, and shows as 01:01:01.
  return ToString(TimeSpan::FromSeconds(seconds), R"(hh\:mm\:ss)");
}

std::string DisplayText(int languageID, std::span<const FormatArg> formatObj) {
  constexpr std::string_view kWrittenBreak = "\\n";
  std::string text = Int_Extension::GetLanguage(languageID);
  // Breaks are converted before the arguments go in, so a written "\n" inside an argument stays as
  // it is. Each pass removes one backslash, so the loop ends.
  for (size_t at; (at = text.find(kWrittenBreak)) != std::string::npos;)
    text.replace(at, kWrittenBreak.size(), 1, '\n');
  return formatObj.empty() ? text : FormatList(text, formatObj);
}

}  // namespace tarnwick
