/*
 * Holds the language and the two sound switches in a saved record and acts on changes to them.
 * Scene events set the current track, which the music switch later reads to know what to start.
 * Texts are looked up by id, and the current language picks the column of the row.
 */
#include "data/hubs/setting_hub.h"

#include "config/language_tables.h"
#include "data/db/data_name_define.h"
#include "data/db/local_db_manager.h"
#include "data/device_language.h"
#include "data/hub_presenter.h"
#include "engine/core/application.h"
#include "framework/log.h"
#include "framework/messages/scene_event_define.h"
#include "framework/messages/setting_event_define.h"
#include "shell/table_manager.h"

namespace tarnwick {

void SettingHub::OnInit() {
  Log::Info("系统语言是:{0}", LanguageNameOf(App().locale));
  SettingData();
  // The listeners below only hear later scene changes, so the first track is started directly.
  OnChangeScene(kHomeMusic);
  _eventGroup.Listen<SceneEventDefine::ChangeToHomeScene>(this, [this] { OnChangeScene(kHomeMusic); });
  _eventGroup.Listen<SceneEventDefine::ChangeToBattleScene>(this, [this] { OnChangeScene(kBattleMusic); });
}

SettingData& SettingHub::SettingData() {
  if (LoadOrCreate(_settingData, DataNameDefine::SettingData)) InitSettingData();
  return *_settingData;
}

void SettingHub::InitSettingData() {
  ChangeLanguage(LanguageNameOf(App().locale));
  SettingData().SetOpenMusic(true);
  SettingData().SetOpenAudio(true);
}

void SettingHub::ChangeLanguage(const std::string& language) {
  // Choosing the language already in use saves nothing and sends no event.
  if (IsLanguage(language)) return;
  SettingData().SetCurrLanguage(language);
  SettingEventDefine::LanguageChanged::SendEventMessage();
  Log::Info("语言更改为{0}", language);
}

std::string SettingHub::GetLanguageText(int languageID) {
  const auto* row = AllTabs().TbLanguage.GetOrDefault(languageID);
  // An unknown id still yields text that can be shown and traced: id 12 gives "12:Null".
  if (!row) {
    Log::Error("找不到Language数据，ID:{0}", languageID);
    return Format("{0}:Null", languageID);
  }
  if (IsLanguage("ChineseSimplified")) return row->Cn;
  if (IsLanguage("Korean")) return row->Kr;
  if (IsLanguage("ChineseTraditional")) return row->Tw;
  if (!IsLanguage("English")) Log::Warning("未找到指定语言，默认为英语");
  return row->En;
}

void SettingHub::ToggleMusic() {
  SettingData().SetOpenMusic(!SettingData().OpenMusic());
  if (SettingData().OpenMusic()) {
    // CurrBGM follows the scene even while the music is off, so switching it on starts the track
    // of the present scene, not the one that was stopped.
    HubPresenter::Ins().PlayBgm(CurrBGM);
  } else {
    HubPresenter::Ins().StopBgm();
  }
}

void SettingHub::ToggleAudio() { SettingData().SetOpenAudio(!SettingData().OpenAudio()); }

void SettingHub::OnChangeScene(int music) {
  CurrBGM = music;
  HubPresenter::Ins().PlayBgm(music);
}

}  // namespace tarnwick
