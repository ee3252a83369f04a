#pragma once

#include "ui/battle/popups/battle_pauser.h"
#include "ui/framework/base_controller.h"

namespace tarnwick {

// The pause window: the two sound switches, a way on, and a way home that gives up the run.
class StopView : public PopupView, public BattlePauser {
 public:
  void RefreshBtn();

 private:
  void OnInit() override;
  void OnEnable(const WindowArgs&) override;

  void OnContinue();
  void OnGoHome();
};

class StopViewController : public WindowController<StopView, WindowLayer::POP, CacheTime::ONCE> {
 public:
  void ToggleAudio();
  void ToggleMusic();
};

}  // namespace tarnwick
