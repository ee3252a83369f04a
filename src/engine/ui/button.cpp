/*
 * Passes pointer clicks on to onClick while interactable is set, and drops them otherwise.
 */
#include "engine/ui/button.h"

#include "engine/scene/fields.h"

namespace engine {

REGISTER_COMPONENT(Button);

void Button::Describe(Fields& fields) { fields("interactable", interactable); }

void Button::OnPointerClick(const PointerEvent&) {
  if (interactable) onClick();
}

}  // namespace engine
