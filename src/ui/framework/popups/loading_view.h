#pragma once

#include "ui/framework/base_controller.h"

namespace tarnwick {

// Covers the screen, and stops the pointer, while a scene or a fight is made ready. While it is shown, what
// lies beneath it is not drawn, and the pictures of that are fetched a few at a time (Renderer::SetCover).
class LoadingView : public BaseView {
 public:
  ObjectHandle Loading;

 protected:
  void OnInit() override;
  void OnEnable(const WindowArgs& args) override;
  void OnDisable() override;
};

class LoadingViewController : public WindowController<LoadingView, WindowLayer::POP, CacheTime::MAX> {};

}  // namespace tarnwick
