#include "engine/core/application.h"
#include "engine/render/camera.h"
#include "engine/scene/fields.h"
#include "framework/prelude.h"

namespace tarnwick {
namespace {

// Brings the battle's camera closer to the road, so that the car and the monsters fill the screen rather than
// the sky above them. The camera keeps its place, its size and its left edge, from which the car drives in:
// only the picture is framed, and the ground stays at its height on the screen.
class FightFraming : public Component {
 public:
  void Describe(Fields& fields) override {
    fields("height", _height);
    fields("leastWidth", _leastWidth);
    fields("ground", _ground);
  }

 private:
  void OnEnable() override { OnLateUpdate(); }
  void OnDisable() override {
    if (const auto camera = Host().Get<Camera>()) camera->zoom = 1;
    _framedFor.reset();
  }

  // Framed once for each size of screen, with the camera at rest, so that a shake still shakes the ground.
  void OnLateUpdate() override {
    const auto camera = Host().Get<Camera>();
    if (!camera || _framedFor == ScreenSize()) return;
    _framedFor = ScreenSize();
    const Rect whole = camera->UnzoomedView();
    camera->zoom = std::max(1.f, std::min(whole.Size().y / _height, whole.Size().x / _leastWidth));
    camera->zoomFocus = {0, Clamp01((_ground - whole.min.y) / whole.Size().y)};
  }

  float _height = 26;      // of the world that it would show, if the screen is not too narrow
  float _leastWidth = 20;  // of the world that it shows in any case, enough to see the pieces' reach
  float _ground = 0;       // the height in the world that stays where it was on the screen
  std::optional<Vec2> _framedFor;
};

REGISTER_COMPONENT(FightFraming);

}  // namespace
}  // namespace tarnwick
