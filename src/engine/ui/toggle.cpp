/*
 * Flips a state and shows the object that belongs to it, telling listeners only when SetOn really
 * changes it.
 */
#include "engine/ui/toggle.h"

#include "engine/scene/fields.h"

namespace engine {

REGISTER_COMPONENT(Toggle);

void Toggle::Describe(Fields& fields) {
  fields("isOn", _on);
  fields("whenOn", _whenOn);
  fields("whenOff", _whenOff);
}

void Toggle::SetOn(bool on) {
  if (on == _on) return;
  SetOnSilently(on);
  onChanged(on);
}

void Toggle::SetOnSilently(bool on) {
  // There is no check for an equal state, because OnWake relies on this to bring both objects in
  // line.
  _on = on;
  if (_whenOn) _whenOn->SetActive(on);
  if (_whenOff) _whenOff->SetActive(!on);
}

}  // namespace engine
