#pragma once

#include "ui/framework/base_controller.h"

namespace tarnwick {

// Covers the screen, and stops the pointer, while a scene or a fight is made ready.
class LoadingView : public BaseView {
 public:
  ObjectHandle Loading;

 protected:
  void OnInit() override;
};

class LoadingViewController : public WindowController<LoadingView, WindowLayer::POP, CacheTime::MAX> {};

}  // namespace tarnwick
