#include <cmath>

#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/fields.h"
#include "engine/scene/scene_object.h"
#include "framework/prelude.h"

namespace tarnwick {
namespace {

constexpr Vec2 kMargin{4, 0};  // the camera may yet move in this frame

// Repeats the tiled sprite beside it across the main camera's view, passing more slowly the farther away it
// is.
class ParallaxLayer : public Component {
 public:
  void Describe(Fields& fields) override { fields("speed", _speed); }

 private:
  void OnEnable() override { OnLateUpdate(); }

  void OnLateUpdate() override {
    const auto camera = Camera::Main();
    if (!camera) return;
    SpriteRenderer& picture = *Host().Require<SpriteRenderer>(".");
    const Vec2 tile = picture.sprite->Size() / picture.artUnitsPerUnit;
    const Rect shown = camera->View();
    const Rect view{shown.min - kMargin / 2.f, shown.max + kMargin / 2.f};
    const float origin = camera->Host().Position().x * (1 - _speed);
    const float left = origin + std::floor((view.min.x - origin) / tile.x) * tile.x;
    Host().SetPosition({left, Host().Position().y});
    picture.SetSize({std::ceil((view.max.x - left) / tile.x) * tile.x, tile.y});
  }

  float _speed = 1;  // 1 passes with the road, 0 stays with the camera
};

REGISTER_COMPONENT(ParallaxLayer);

}  // namespace
}  // namespace tarnwick
