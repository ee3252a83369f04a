/*
 * Registers CanvasGroup and ClipRect as components and binds the group's three values to fields.
 */
#include "engine/ui/canvas_group.h"

#include "engine/scene/fields.h"

namespace engine {

REGISTER_COMPONENT(CanvasGroup);
REGISTER_COMPONENT(ClipRect);

void CanvasGroup::Describe(Fields& fields) {
  fields("alpha", alpha);
  fields("takesHits", takesHits);
  fields("interactable", interactable);
}

}  // namespace engine
