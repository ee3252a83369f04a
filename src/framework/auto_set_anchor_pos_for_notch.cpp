#include "engine/core/application.h"
#include "engine/scene/fields.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_scaler.h"
#include "framework/extensions/rect_transform_extension.h"

namespace tarnwick {
namespace {

// Insets its rectangle on screens of 1125 by 2436 pixels, held either way, and leaves it alone on all others.
// Only templates use it.
class AutoSetAnchorPosForNotch : public Component {
 public:
  void Describe(Fields& fields) override { fields("mCanvas", mCanvas); }

  void OnWake() override {
    using RectTransformExtension::SetOffsets;
    if (App().screenSize == Vec2(kShortSide, kLongSide)) {
      const float inset = Match() * kNotch / kLongSide;
      SetOffsets(Host(), {0, inset}, {0, -inset});
    } else if (App().screenSize == Vec2(kLongSide, kShortSide)) {
      const float inset = Match() * kNotch / kShortSide;
      SetOffsets(Host(), {inset, Match() * kHomeBarShare}, {-inset, 0});
    }
  }

 private:
  static constexpr float kShortSide = 1125;
  static constexpr float kLongSide = 2436;
  static constexpr float kNotch = 132;
  static constexpr float kHomeBarShare = 0.056f;

  float Match() const { return mCanvas->Host().Get<CanvasScaler>()->Match(); }

  Handle<Canvas> mCanvas;
};

REGISTER_COMPONENT(AutoSetAnchorPosForNotch);

}  // namespace
}  // namespace tarnwick
