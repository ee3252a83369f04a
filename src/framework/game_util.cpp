/*
 * Fits objects to the screen, maps points between the UI, the screen and the battle's world, and
 * answers small questions about screen shape, chance and overlap. The functions keep nothing
 * between calls, so a fit must be applied again after the screen changes size. ScreenToWorld takes
 * the pixels that CameraToScreen gives.
 */
#include "framework/game_util.h"

#include "engine/animation/motion.h"
#include "engine/core/application.h"
#include "engine/core/random.h"
#include "engine/render/camera.h"
#include "framework/extensions/vector_extension.h"

namespace tarnwick::GameUtil {

using namespace Vector_Extension;

void SetSafeAreaRect(ObjectHandle rect) {
  const float unitsPerPixel = ReferenceWidth / ScreenSize().x;
  const Rect safe = App().SafeArea();
  rect->SetSizeDelta(safe.Size() * unitsPerPixel);
  // The offset is taken from the screen's centre: at 540 pixels wide, a safe area centred 10
  // pixels off gives 20 units.
  rect->SetAnchoredPosition((safe.Center() - ScreenSize() / 2.f) * unitsPerPixel);
}

void SetScaleRect(ObjectHandle scaleNode, ScaleRectType scaleRectType) {
  const float scale = ScaledScreenHeight() / ReferenceHeight;
  // Returning early leaves the object's present scale alone; it does not reset it to 1.
  if (scaleRectType == ScaleRectType::Big && scale <= 1) return;
  if (scaleRectType == ScaleRectType::Small && scale >= 1) return;
  scaleNode->SetLocalScale(scale);
}

Vec2 CameraToScreen(Vec2 uiPosition) { return Camera::Seeing(kUiLayer)->WorldToScreen(uiPosition); }

// Through the whole of the camera's view, which is what the battle's rules go by however closely the fight
// is framed for the eye.
Vec2 ScreenToWorld(Vec2 screenPoint) {
  const Rect view = Camera::Main()->UnzoomedView();
  return view.min + screenPoint / ScreenSize() * view.Size();
}

float GetAspectRatio() {
  const Vec2 size = ScreenSize();
  return std::max(size.x, size.y) / std::min(size.x, size.y);
}

bool IsPadResolution() {
  constexpr float kPadRatio = 4.f / 3;
  constexpr float kTolerance = 0.05f;
  // Accepts ratios between about 1.283 and 1.383, so 2048 by 1536 passes, and so does 1536 by
  // 2048.
  return GetAspectRatio() > kPadRatio - kTolerance && GetAspectRatio() < kPadRatio + kTolerance;
}

bool IsPadResolutionNew() { return ScreenSize().y < 2 * ScreenSize().x; }

void ResetTweenScale(Motion& motion, Vec2 start, Vec2 end) {
  motion.Stop();
  motion.Host().SetLocalScale(start);
  motion.amount = end;
  motion.Play();
}

bool IsTriggerCriticalStrike(float rate) { return Random::Value() <= rate; }

float GetIntersectionPercentage(const Rect& rect1, const Rect& rect2) {
  const Vec2 shared = rect1.Intersection(rect2).Size();
  // Rectangles that are apart or merely touch return here, before the division. The share is of
  // rect1, so the order of arguments matters: a 4 by 5 rect1 with 2 by 5 in common gives 0.5.
  if (shared.x <= 0 || shared.y <= 0) return 0;
  return shared.x * shared.y / (rect1.Size().x * rect1.Size().y);
}

}  // namespace tarnwick::GameUtil
