#pragma once

#include <optional>

#include "engine/scene/component.h"
#include "engine/scene/scene_object.h"
#include "framework/prelude.h"

namespace tarnwick {

// Keeps the image beside it, on a button that a video pays for, showing what will pay: a coupon while the
// player has one, otherwise the video. Given a `price` text, it keeps that saying so too: "x1", one coupon,
// while a coupon pays, and its `videoText` while the video does, so that a button never calls free what takes
// a coupon.
class VideoBadge : public Component {
 public:
  void Describe(Fields& fields) override;
  void OnLateUpdate() override;

 private:
  void ShowPrice(bool couponPays) const;

  std::optional<bool> _showsCoupon;
  ObjectHandle _price;
  int _videoText = 0;
};

}  // namespace tarnwick
