#pragma once

#include "engine/input/pointer_handlers.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/layout_controller.h"

namespace engine {

class ScrollView;

// Shows and sets the position of the scroll view above it. Its handle, if it has one, is stretched over the
// part of the bar that stands for what is in view.
class Scrollbar : public LayoutController, public DragHandler {
 public:
  // 1 is the top of a vertical bar and the right end of a horizontal one.
  float Value() const;
  void SetValue(float value);

  void Describe(Fields& fields) override;
  void OnWake() override;
  bool Settle() override { return false; }
  void OnLayoutDone() override;
  void OnDrag(const PointerEvent& event) override;

 private:
  ScrollView& View() const;
  int Axis() const { return _horizontal ? 0 : 1; }

  Handle<ScrollView> _view;
  ObjectHandle _handle;
  bool _horizontal = false;
};

}  // namespace engine
