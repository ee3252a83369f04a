#pragma once

#include "data/records/setting_data.h"
#include "engine/core/event_bus.h"
#include "framework/singleton.h"

namespace tarnwick {

// The player's language and sound switches. It gives every text of the game in that language, and keeps the
// music in step with the scene.
class SettingHub : public BaseSingleton<SettingHub> {
 public:
  static constexpr int kHomeMusic = 4;
  static constexpr int kBattleMusic = 5;

  tarnwick::SettingData& SettingData();
  void InitSettingData();

  void ChangeLanguage(const std::string& language);
  const std::string& GetCurrLanguage() { return SettingData().CurrLanguage(); }
  bool IsLanguage(std::string_view language) { return GetCurrLanguage() == language; }
  // In English where the game does not speak the player's language.
  std::string GetLanguageText(int languageID);

  void ToggleMusic();
  void ToggleAudio();

  // The sound id of the scene's music, whether or not it is switched on.
  int CurrBGM = kHomeMusic;

 protected:
  void OnInit() override;
  void OnDispose() override { _eventGroup.RemoveAllListeners(); }

 private:
  void OnChangeScene(int music);

  std::shared_ptr<tarnwick::SettingData> _settingData;
  EventGroup _eventGroup;
};

}  // namespace tarnwick
