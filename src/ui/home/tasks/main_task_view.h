#pragma once

#include "ui/framework/base_controller.h"

namespace tarnwick {

// The current main task with its reward, a button that leads to where it is done and one that claims it.
class MainTaskView : public PopupView {
 public:
  void RefreshView();

 private:
  void OnInit() override;
  void OnEnable(const WindowArgs&) override { RefreshView(); }
  void Go();

  Handle<QbButton> GoBtn;
  Handle<QbButton> GetBtn;
};

class MainTaskController : public WindowController<MainTaskView, WindowLayer::POP, CacheTime::ONCE> {};

}  // namespace tarnwick
