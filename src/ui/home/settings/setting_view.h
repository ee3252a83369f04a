#pragma once

#include "ui/framework/base_controller.h"

namespace engine {
class Image;
}  // namespace engine

namespace tarnwick {

// The sound switches, the privacy page, the game's version, and a small reward for allowing reminders.
class SettingView : public PopupView {
 public:
  void RefreshBtn();
  void RefreshNotificationsBtn();

 private:
  void OnInit() override;
  void OnEnable(const WindowArgs&) override;

  Handle<QbButton> m_NotificationsBtn;
  Handle<Image> m_Tank;
};

class SettingViewController : public WindowController<SettingView, WindowLayer::POP, CacheTime::ONCE> {
 public:
  void ToggleAudio();
  void ToggleMusic();
};

}  // namespace tarnwick
