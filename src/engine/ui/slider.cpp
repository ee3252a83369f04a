/*
 * Keeps a value within a range, and sends drags and range changes alike through SetValue, which
 * clamps, redraws and then notifies.
 */
#include "engine/ui/slider.h"

#include "engine/scene/fields.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"

namespace engine {

REGISTER_COMPONENT(Slider);

void Slider::Describe(Fields& fields) {
  fields("min", _min);
  fields("max", _max);
  fields("value", _value);
  fields("fill", _fill);
  fields("handle", _handle);
  fields("interactable", interactable);
}

void Slider::SetValue(float value) {
  // Written so that a NaN fails the comparison and becomes the minimum.
  const float before = std::exchange(_value, value > _min ? std::min(value, _max) : _min);
  Show();
  if (_value != before) onChanged(_value);
}

void Slider::SetRange(float min, float max) {
  _min = min;
  _max = std::max(min, max);
  // Clamps the old value to the new range: 8 becomes 5 in a range of 0 to 5, and listeners hear of
  // it. The redraw happens even if the value stays.
  SetValue(_value);
}

void Slider::OnDrag(const PointerEvent& event) {
  if (!interactable) return;
  const Rect track = Host().LocalRect();
  const float along = ScreenToLocal(Host(), event.position).x - track.min.x;
  SetValue(Lerp(_min, _max, Clamp01(along / track.Size().x)));
}

void Slider::Show() {
  if (_fill) _fill->SetFillAmount(Fraction());
  if (_handle) _handle->SetAnchors({Fraction(), 0.5f}, {Fraction(), 0.5f});
}

}  // namespace engine
