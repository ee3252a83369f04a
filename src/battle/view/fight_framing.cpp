/*
 * Zooms the camera on its own object once for each screen size; disabling it restores a zoom of 1
 * and forgets the size, so that enabling it frames the picture again.
 */
#include "battle/view/fight_framing.h"

#include "engine/core/application.h"
#include "engine/render/camera.h"
#include "engine/scene/fields.h"

namespace tarnwick {

REGISTER_COMPONENT(FightFraming);

void FightFraming::Describe(Fields& fields) {
  fields("height", _height);
  fields("leastWidth", _leastWidth);
  fields("ground", _ground);
}

void FightFraming::OnDisable() {
  if (const auto camera = Host().Get<Camera>()) camera->zoom = 1;
  _framedFor.reset();
}

void FightFraming::OnLateUpdate() {
  const auto camera = Host().Get<Camera>();
  if (!camera || _framedFor == ScreenSize()) return;
  _framedFor = ScreenSize();
  const Rect whole = camera->UnzoomedView();
  // With the default sizes, an unzoomed view 20 wide and 48 high gives min(48 / 24, 20 / 16) =
  // 1.25. The floor of 1 keeps it from showing more than the unzoomed view.
  camera->zoom = std::max(1.f, std::min(whole.Size().y / _height, whole.Size().x / _leastWidth));
  camera->zoomFocus = {0, Clamp01((_ground - whole.min.y) / whole.Size().y)};
}

}  // namespace tarnwick
