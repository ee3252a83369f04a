#pragma once

#include "ui/framework/base_controller.h"

namespace tarnwick {

class QbText;

// Blocks the screen while a video is on its way, though not for ever. Arguments: none, or a language id.
class NetLoadingView : public BaseView {
 protected:
  void OnInit() override;
  void OnEnable(const WindowArgs& args) override;
  void OnDisable() override;

 private:
  Handle<QbText> m_Text;
  RoutineHandle _timeout;
};

class NetLoadingViewController : public WindowController<NetLoadingView, WindowLayer::POP, CacheTime::ONCE> {
};

}  // namespace tarnwick
