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
// `clearOf`.
class GrowIntoWidth : public LayoutController {
 public:
  void Describe(Fields& fields) override {
    fields("most", _most);
    fields("fit", _fit);
    fields("clearOf", _clearOf);
    fields("margin", _margin);
    fields("gap", _gap);
  }

  bool Settle() override {
    constexpr float kCloseEnough = 1e-3f;
    const ObjectHandle parent = Host().Parent();
    if (!parent || !_fit) return false;
    const Rect room = parent->LocalRect();
    float scale = std::min(_most, room.Size().x / Vector_Extension::ReferenceWidth);
    const float middle = Host().LocalPosition().y;
    // Its own motion aside, as it pops in.
    const float top = Top(*_fit), bottom = Top(*_fit) - _fit->Size().y;
    if (top > 0) scale = std::min(scale, (room.max.y - _margin - middle) / top);
    if (_clearOf && _clearOf->IsActiveInHierarchy() && bottom < 0) {
      scale = std::min(scale, (middle - Top(*_clearOf) - _gap) / -bottom);
    }
    scale = std::max(scale, 1.f);
    if (std::abs(scale - Host().LocalScale().x) < kCloseEnough) return false;
    Host().SetLocalScale(scale);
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
};

}  // namespace

REGISTER_COMPONENT(GrowIntoWidth);

}  // namespace tarnwick
