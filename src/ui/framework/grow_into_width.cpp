// A component that only templates name.

#include <algorithm>

#include "engine/scene/fields.h"
#include "engine/ui/layout_controller.h"
#include "framework/extensions/vector_extension.h"

namespace tarnwick {
namespace {

// Scales its object about the middle of its parent, by as much as the parent is wider than the reference
// screen and at most by `most`, so that a board laid out for a phone fills a tablet's width. The board never
// shrinks, its `fit` rectangle stays `margin` below the parent's top, and it stops `gap` above the top of
// `clearOf`. With `keepTop` the top of `fit` stays where it is and the board grows downwards only, for a
// board that a phone already fills up to the top; that top is then taken never to move.
class GrowIntoWidth : public LayoutController {
 public:
  void Describe(Fields& fields) override {
    fields("most", _most);
    fields("fit", _fit);
    fields("clearOf", _clearOf);
    fields("margin", _margin);
    fields("gap", _gap);
    fields("keepTop", _keepTop);
  }

  bool Settle() override {
    constexpr float kCloseEnough = 1e-3f;
    const ObjectHandle parent = Host().Parent();
    if (!parent || !_fit) return false;
    const Rect room = parent->LocalRect();
    float scale = std::min(_most, room.Size().x / Vector_Extension::ReferenceWidth);
    // Its own motion aside, as it pops in.
    const float top = Top(*_fit), bottom = Top(*_fit) - _fit->Size().y;
    // The height in its own units that stays put as it grows, and where in its parent that lies.
    const float pivot = _keepTop ? top : 0;
    const Vec2 at = Host().LocalPosition();
    const float rest = at.y - pivot * (1 - Host().LocalScale().x);
    const float still = rest + pivot;
    if (top > pivot) scale = std::min(scale, (room.max.y - _margin - still) / (top - pivot));
    if (_clearOf && _clearOf->IsActiveInHierarchy() && bottom < pivot) {
      scale = std::min(scale, (still - Top(*_clearOf) - _gap) / (pivot - bottom));
    }
    scale = std::max(scale, 1.f);
    if (std::abs(scale - Host().LocalScale().x) < kCloseEnough) return false;
    Host().SetLocalScale(scale);
    Host().SetLocalPosition({at.x, rest + pivot * (1 - scale)});
    return true;
  }

 private:
  // In the units of its parent, at scale 1.
  static float Top(const SceneObject& object) { return object.LocalPosition().y + object.LocalRect().max.y; }

  float _most = 1;
  ObjectHandle _fit;
  ObjectHandle _clearOf;
  float _margin = 0;
  float _gap = 0;
  bool _keepTop = false;
};

}  // namespace

REGISTER_COMPONENT(GrowIntoWidth);

}  // namespace tarnwick
