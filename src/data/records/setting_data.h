/*
 * Holds the language name and the two sound switches, each changed through Store.
 */
#pragma once

#include <string_view>

#include "data/db/base_db.h"

namespace tarnwick {

// The player's language and sound switches.
class SettingData : public BaseDB {
 public:
  // A name such as "English" or "ChineseSimplified".
  const std::string& CurrLanguage() const { return _currLanguage; }
  // Taken by value and moved on, so a temporary string need not be copied. The name is not checked
  // against a list of languages.
  void SetCurrLanguage(std::string value) { Store(_currLanguage, std::move(value)); }
  bool OpenMusic() const { return _openMusic; }
  void SetOpenMusic(bool value) { Store(_openMusic, value); }
  bool OpenAudio() const { return _openAudio; }
  void SetOpenAudio(bool value) { Store(_openAudio, value); }

  static constexpr std::string_view kClassName = "SettingData";
  static void Fields(auto field) {
    field("_currLanguage", &SettingData::_currLanguage);
    field("_openMusic", &SettingData::_openMusic);
    field("_openAudio", &SettingData::_openAudio);
  }

 private:
  std::string _currLanguage;
  // Both switches are off in a fresh record, so sound counts as on only after they have been set.
  bool _openMusic = false;
  bool _openAudio = false;
};

}  // namespace tarnwick
