#pragma once

#include "ui/framework/base_controller.h"

namespace tarnwick {

// The events tab. Its one card, an ActivityCell in its template, looks after itself.
class ActivityView : public BaseView {
  void OnInit() override {}
};

class ActivityViewController : public WindowController<ActivityView, WindowLayer::WINDOW, CacheTime::TENM> {};

}  // namespace tarnwick
