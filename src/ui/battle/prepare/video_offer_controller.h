#pragma once

#include "ui/framework/base_controller.h"

namespace tarnwick {

// The controller of a popup that offers something for a video. Its argument is a Param, whose `callback`
// hears whether the video was watched: once for each opening, whatever is tapped while the popup closes.
template <class V, class Param>
class VideoOfferController : public WindowController<V, WindowLayer::POP, CacheTime::ONCE> {
 protected:
  using Answer = Callback<void(bool)>;

  void OnEnable(const WindowArgs& args) override {
    if (args.Count() > 0) {
      const Param* given = args.Find<Param>(0);
      _param = given ? *given : Param{};
    }
    _isAnswered = false;
  }

  // Closes the popup and gives the callback that awaits the outcome; an empty one the second time.
  Answer Conclude() {
    if (std::exchange(_isAnswered, true)) return {};
    this->CloseSelf();
    return _param.callback;
  }

 private:
  Param _param;
  bool _isAnswered = false;
};

}  // namespace tarnwick
