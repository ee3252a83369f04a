/*
 * Sets the sprite and knob position of two switches from the stored sound settings.
 */
#include "ui/framework/sound_switches.h"

#include "data/hubs/setting_hub.h"
#include "engine/ui/image.h"
#include "ui/framework/base_view.h"

namespace tarnwick {
namespace {

constexpr float toggleClosePosX = -60;
constexpr float toggleOpenPosX = 60;

void ShowSwitch(BaseView& view, std::string_view path, bool isOn) {
  const ObjectHandle option = view.Require(path);
  // Loaded through the view, so the atlas is recorded among the view's own resources.
  option->Require<Image>("Btn")->SetSprite(view.LoadSprite("MainViewAtlas", isOn ? "Btn_On" : "Btn_Off"));
  option->Require("Btn/Toggle")->SetAnchoredPosition({isOn ? toggleOpenPosX : toggleClosePosX, 0});
}

}  // namespace

// Reads the settings at the moment of the call and subscribes to nothing, so it has to be called
// again after a setting changes.
void ShowSoundSwitches(BaseView& view) {
  const SettingData& settings = SettingHub::Ins().SettingData();
  ShowSwitch(view, "SafeArea/BG/Middle/Option1", settings.OpenAudio());
  ShowSwitch(view, "SafeArea/BG/Middle/Option2", settings.OpenMusic());
}

}  // namespace tarnwick
