/*
 * Loads the home scene behind the cover of SceneState, then sets the effect volume from the saved
 * setting and shows the main view.
 */
#include "shell/states/fsm_scene_home.h"

#include "data/hubs/setting_hub.h"
#include "shell/audio_manager.h"
#include "ui/framework/ui_manager.h"
#include "ui/home/hub/main_view.h"

namespace tarnwick {

Routine FsmSceneHome::Prepare() {
  LogInfo("LOL LoadSceneAsync Home");
  co_await LoadScene("Home");
  AudioManager::Ins().SetEffectAudioVolume(SettingHub::Ins().SettingData().OpenAudio() ? 1 : 0);
  UIManager::Ins().Show<MainViewController>();
}

}  // namespace tarnwick
