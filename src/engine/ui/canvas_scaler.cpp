/*
 * Sizes and places a canvas so that it covers its camera's view. Settle does the work, on enabling
 * and after each SetMatch, and takes the canvas's size in units from ScaleFactor.
 */
#include "engine/ui/canvas_scaler.h"

#include "engine/core/application.h"
#include "engine/render/camera.h"
#include "engine/scene/fields.h"
#include "engine/ui/canvas.h"

namespace engine {

REGISTER_COMPONENT(CanvasScaler);

void CanvasScaler::Describe(Fields& fields) {
  fields("reference", referenceResolution);
  fields("match", _match);
}

void CanvasScaler::OnEnable() {
  LayoutController::OnEnable();
  Settle();
}

void CanvasScaler::SetMatch(float match) {
  _match = Clamp01(match);
  Settle();
}

float CanvasScaler::ScaleFactor() const {
  const Vec2 ratio = ScreenSize() / referenceResolution;
  // A weighted geometric mean of both ratios. For a 1080 by 2400 screen and a 1080 by 1920
  // reference, match 1 gives 1.25, and so a canvas of 864 by 1920 units.
  return std::pow(ratio.x, 1 - _match) * std::pow(ratio.y, _match);
}

bool CanvasScaler::Settle() {
  const Handle<Canvas> canvas = Host().Get<Canvas>();
  const Handle<Camera> camera = canvas ? canvas->WorldCamera() : nullptr;
  if (!camera) return false;
  const Rect view = camera->View();
  const Vec2 size = ScreenSize() / ScaleFactor();
  const bool resized = Host().SizeDelta() != size;
  Host().SetSizeDelta(size);
  Host().SetLocalScale(view.Size().y / size.y);
  Host().SetPosition(view.Center());
  return resized;
}

}  // namespace engine
