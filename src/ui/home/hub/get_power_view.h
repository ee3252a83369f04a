#pragma once

#include "ui/framework/base_controller.h"

namespace tarnwick {

class RichText;

// Offers power for a video, a few times a day.
class GetPowerView : public PopupView {
 public:
  void RefreshPowerADTime();
  void RefreshBtn();

 private:
  void OnInit() override;
  void OnEnable(const WindowArgs& args) override;
  static void EnsureDailyPowerData();
  void AskForVideo();

  Handle<QbButton> m_RightBtn;
  Handle<RichText> m_PowerText;
};

class GetPowerViewController : public WindowController<GetPowerView, WindowLayer::POP, CacheTime::ONCE> {
  void OnEnable(const WindowArgs& args) override;
};

}  // namespace tarnwick
