#pragma once

#include <optional>

#include "engine/scene/component.h"
#include "framework/prelude.h"

namespace tarnwick {

// Keeps the image beside it, on a button that a video pays for, showing what will pay: a coupon while the
// player has one, otherwise the video.
class VideoBadge : public Component {
 public:
  void OnLateUpdate() override;

 private:
  std::optional<bool> _showsCoupon;
};

}  // namespace tarnwick
