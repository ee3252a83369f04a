#pragma once

#include "engine/core/math.h"

namespace engine {

// Positions are screen pixels, from the bottom left.
struct PointerEvent {
  Vec2 position;
  Vec2 delta;  // since the last drag event, or for the first one since the press
  Vec2 pressPosition;
};

// A component hears the pointer by also deriving from these. A press goes to the nearest object, from the one
// hit upwards, that has an enabled PressHandler, and a drag to the nearest with an enabled DragHandler.
class PressHandler {
 public:
  virtual void OnPointerDown(const PointerEvent&) {}
  virtual void OnPointerUp(const PointerEvent&) {}
  // After the release, if that was over the same object and no drag began.
  virtual void OnPointerClick(const PointerEvent&) {}

 protected:
  ~PressHandler() = default;
};

class DragHandler {
 public:
  virtual void OnBeginDrag(const PointerEvent&) {}
  virtual void OnDrag(const PointerEvent&) {}
  virtual void OnEndDrag(const PointerEvent&) {}
  // A mouse wheel turned over it; positive is away from the player.
  virtual void OnWheel(float /*notches*/) {}

 protected:
  ~DragHandler() = default;
};

// Hears the pointer come over and leave its object or anything below it.
class HoverHandler {
 public:
  virtual void OnPointerEnter(const PointerEvent&) {}
  virtual void OnPointerExit(const PointerEvent&) {}

 protected:
  ~HoverHandler() = default;
};

}  // namespace engine
