/*
 * Mirrors a scroll view's position in a handle and turns drags along the bar into new positions.
 * It keeps no position of its own: reads and writes go through the view, which applies them after
 * layout.
 */
#include "engine/ui/scrollbar.h"

#include "engine/scene/fields.h"
#include "engine/ui/canvas.h"
#include "engine/ui/scroll_view.h"

namespace engine {

REGISTER_COMPONENT(Scrollbar);

void Scrollbar::Describe(Fields& fields) {
  fields("handle", _handle);
  fields("horizontal", _horizontal);
}

void Scrollbar::OnWake() { _view = View(); }

ScrollView& Scrollbar::View() const { return *(_view ? _view : Host().GetInParents<ScrollView>()); }

float Scrollbar::Value() const { return View().NormalizedPosition()[Axis()]; }

void Scrollbar::SetValue(float value) {
  // The other axis is read and written back unchanged.
  Vec2 position = View().NormalizedPosition();
  position[Axis()] = value;
  View().SetNormalizedPosition(position);
}

void Scrollbar::OnLayoutDone() {
  if (!_handle || !_view) return;
  const float length = _view->VisibleFraction()[Axis()];
  Rect anchors{{0, 0}, {1, 1}};
  // At value 0.5 with 0.4 in view, the handle spans 0.3 to 0.7 of the bar.
  anchors.min[Axis()] = Value() * (1 - length);
  anchors.max[Axis()] = anchors.min[Axis()] + length;
  _handle->SetAnchors(anchors.min, anchors.max);
}

void Scrollbar::OnDrag(const PointerEvent& event) {
  const Vec2 moved =
      ScreenToLocal(Host(), event.position) - ScreenToLocal(Host(), event.position - event.delta);
  const float freeLength = Host().Size()[Axis()] * (1 - View().VisibleFraction()[Axis()]);
  // A bar of 200 with 0.4 in view leaves 120 to move in, so dragging by 12 adds 0.1. With
  // everything in view there is no way to go.
  if (freeLength > 0) SetValue(Value() + moved[Axis()] / freeLength);
}

}  // namespace engine
