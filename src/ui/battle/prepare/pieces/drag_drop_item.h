#pragma once

#include "engine/core/callback.h"
#include "engine/input/pointer_handlers.h"
#include "engine/scene/component.h"
#include "framework/prelude.h"

namespace tarnwick {

// Moves a piece with the pointer and tells it so. No drag begins while it is disabled or the car is moving.
class DragDropItem : public Component, public PressHandler, public DragHandler {
 public:
  Action onDrag;
  Action onEndDrag;
  Action onBeginDrag;

 private:
  void OnBeginDrag(const PointerEvent&) override;
  void OnDrag(const PointerEvent& event) override;
  void OnEndDrag(const PointerEvent&) override;

  bool m_IsBeginDrag = false;
};

}  // namespace tarnwick
