#pragma once

#include <optional>

#include "engine/input/pointer_handlers.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/layout_controller.h"

namespace engine {

// Lets the player drag its content about within the content's parent, the viewport. The content glides on
// when let go and springs back from beyond its ends, also while the game is paused.
class ScrollView : public LayoutController, public DragHandler {
 public:
  bool horizontal = false;
  bool vertical = true;

  // Unless the template names another, the first child of the child "Viewport".
  ObjectHandle Content() const;

  // Where the viewport is over the content: (0, 0) shows its bottom left, (1, 1) its top right.
  Vec2 NormalizedPosition() const;
  // Holds for the content as it will be once laid out.
  void SetNormalizedPosition(Vec2 position);
  // How much of the content's width and height is in view, at most 1.
  Vec2 VisibleFraction() const;
  // Scrolls no further than needed to show something inside the content.
  void Reveal(const SceneObject& object);

  void Describe(Fields& fields) override;
  void OnDisable() override;
  bool Settle() override { return false; }
  void OnLayoutDone() override;
  void OnBeginDrag(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override;
  void OnEndDrag(const PointerEvent&) override { _grab.reset(); }
  void OnWheel(float notches) override;

 private:
  Rect Travel() const;
  Vec2 Axes() const { return Vec2(horizontal, vertical); }
  void MoveTo(Vec2 position);
  void Glide(float seconds);

  ObjectHandle _content;
  std::optional<Vec2> _pendingPosition;
  std::optional<Vec2> _grab;  // from the pointer to the content, while dragged
  Vec2 _velocity;
  Vec2 _lastPosition;
};

}  // namespace engine
