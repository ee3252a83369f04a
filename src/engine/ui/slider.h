#pragma once

#include "engine/core/callback.h"
#include "engine/input/pointer_handlers.h"
#include "engine/scene/scene_object.h"

namespace engine {

class Image;

// A value within a range, shown from left to right by a filled image and a handle; both are optional. The
// player can move it only if it is interactable.
class Slider : public Component, public PressHandler, public DragHandler {
 public:
  bool interactable = false;
  CallbackList<float> onChanged;

  float Value() const { return _value; }
  void SetValue(float value);
  float Min() const { return _min; }
  float Max() const { return _max; }
  void SetRange(float min, float max);
  float Fraction() const { return Clamp01((_value - _min) / (_max - _min)); }

  void Describe(Fields& fields) override;
  void OnWake() override { Show(); }
  void OnPointerDown(const PointerEvent& event) override { OnDrag(event); }
  void OnDrag(const PointerEvent& event) override;

 private:
  void Show();

  float _min = 0;
  float _max = 1;
  float _value = 0;
  Handle<Image> _fill;
  ObjectHandle _handle;
};

}  // namespace engine
