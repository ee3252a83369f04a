#pragma once

#include "engine/core/callback.h"
#include "engine/input/pointer_handlers.h"
#include "engine/scene/component.h"

namespace engine {

// Reports clicks on its object or anything below it, with no look or sound of its own.
class Button : public Component, public PressHandler {
 public:
  bool interactable = true;
  CallbackList<> onClick;

  void Describe(Fields& fields) override;
  void OnPointerClick(const PointerEvent&) override;
};

}  // namespace engine
