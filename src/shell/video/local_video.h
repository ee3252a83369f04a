#pragma once

#include <memory>

#include "engine/scene/component.h"
#include "shell/video/video_provider.h"

namespace engine {
class Button;
class Image;
class Text;
}  // namespace engine

namespace tarnwick {

// Counts a film down on unscaled time. Seen to its end it earns the reward; closed early it is skipped.
class LocalVideo : public Component {
 public:
  static constexpr float kSeconds = 5;

  void Play(std::shared_ptr<VideoShowListener> listener);

  void Describe(Fields& fields) override;
  void OnUpdate() override;

 private:
  void ShowTimeLeft();
  void End(bool watched);

  Handle<Text> _countdown;
  Handle<Image> _dial;
  Handle<Button> _close;
  std::shared_ptr<VideoShowListener> _listener;
  float _timeLeft = kSeconds;
};

}  // namespace tarnwick
