#pragma once

#include <optional>
#include <vector>

#include "engine/core/callback.h"
#include "engine/core/runtime.h"
#include "engine/input/pointer_handlers.h"
#include "engine/scene/scene_object.h"

namespace engine {

// What lies under a point of the screen.
struct PointerHit {
  ObjectHandle object;
  bool interactable = true;  // if not, it swallows the pointer and nobody hears of it
  ObjectHandle surface;      // what drew it, such as the canvas of a window
};

// The one finger or mouse. The host reports what it does, in screen pixels from the bottom left, and the
// handlers of pointer_handlers.h hear of it at the start of the next frame.
//
// A press soon after a click and near it is the second tap of a double tap. If what the first tap clicked has
// gone from under the finger since, and the second would land on another surface, as when the click closed
// its window or opened another over it, the second tap goes nowhere rather than to whatever now lies there.
class Pointer : public Object {
 public:
  static constexpr float kDragThreshold = 10;
  // As far apart, in unscaled seconds and screen pixels, as the two taps of a double tap may be.
  static constexpr double kDoubleTapSeconds = 0.3;
  static constexpr float kDoubleTapReach = 48;

  Pointer();

  void Press(Vec2 position) { _queue.push_back({Kind::Press, position}); }
  void Move(Vec2 position);
  void Release(Vec2 position) { _queue.push_back({Kind::Release, position}); }
  // Lets go without a click, as when the application loses the pointer.
  void Cancel() { _queue.push_back({Kind::Cancel}); }
  void TurnWheel(Vec2 position, float notches) { _queue.push_back({Kind::Wheel, position, notches}); }

  bool IsDown() const { return _down; }
  Vec2 Position() const { return _event.position; }

  // The topmost object that takes hits there, and the objects that a press or a drag there would go to.
  ObjectHandle HitAt(Vec2 position) const { return hitTest(position).object; }
  ObjectHandle PressTargetAt(Vec2 position) const;
  ObjectHandle DragTargetAt(Vec2 position) const;

  // Set by the UI.
  Callback<PointerHit(Vec2)> hitTest;

 private:
  enum class Kind { Press, Move, Release, Cancel, Wheel };

  struct Report {
    Kind kind;
    Vec2 position;
    float notches = 0;
  };

  struct Click {
    ObjectHandle target;
    ObjectHandle surface;
    Vec2 position;
    double time = 0;
  };

  void Dispatch();
  void Apply(const Report& report);
  void MoveTo(Vec2 position);
  void Hover();
  void Drag();
  void BeginPress();
  void EndPress(bool mayClick);
  bool IsOrphanedSecondTap(const PointerHit& hit) const;

  std::vector<Report> _queue;
  PointerEvent _event;
  Vec2 _lastDragPosition;
  ObjectHandle _pressed;
  ObjectHandle _pressedSurface;
  ObjectHandle _dragged;
  std::vector<ObjectHandle> _hovered;
  std::optional<Click> _lastClick;
  bool _down = false;
  bool _dragging = false;
};

inline Pointer& ThePointer() { return Service<Pointer>(); }

}  // namespace engine
