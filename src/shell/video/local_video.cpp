/*
 * Runs a countdown in place of a film: Play takes the listener and wires the close button,
 * OnUpdate wears the time down, and End reports how it went.
 */
#include "shell/video/local_video.h"

#include "engine/scene/fields.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace tarnwick {

REGISTER_COMPONENT(LocalVideo);

void LocalVideo::Describe(Fields& fields) {
  fields("countdown", _countdown);
  fields("dial", _dial);
  fields("close", _close);
}

void LocalVideo::Play(std::shared_ptr<VideoShowListener> listener) {
  _listener = std::move(listener);
  _close->onClick.Add({this, [this] { End(false); }});
  ShowTimeLeft();
  _listener->OnAdShow();
}

void LocalVideo::OnUpdate() {
  // The countdown stands still until Play has given a listener.
  if (!_listener) return;
  _timeLeft -= Time::UnscaledDelta();
  _timeLeft > 0 ? ShowTimeLeft() : End(true);
}

void LocalVideo::ShowTimeLeft() {
  // Rounded up, so 4.2 left reads as 5, with the dial at 0.84.
  _countdown->SetText(ToInt(std::ceil(_timeLeft)));
  _dial->SetFillAmount(_timeLeft / kSeconds);
}

void LocalVideo::End(bool watched) {
  Host().Destroy();
  if (watched) {
    _listener->OnVideoComplete();
    // Reported before OnAdClose, which a listener that keeps the first answer would take as a no.
    _listener->OnRewardArrived(true);
  } else {
    _listener->OnVideoSkip();
  }
  _listener->OnAdClose();
}

}  // namespace tarnwick
