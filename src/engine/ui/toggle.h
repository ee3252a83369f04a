#pragma once

#include "engine/core/callback.h"
#include "engine/input/pointer_handlers.h"
#include "engine/scene/scene_object.h"

namespace engine {

// A switch that a click flips. It shows one object while on and another while off; both are optional.
class Toggle : public Component, public PressHandler {
 public:
  CallbackList<bool> onChanged;

  bool IsOn() const { return _on; }
  void SetOn(bool on);
  void SetOnSilently(bool on);

  void Describe(Fields& fields) override;
  void OnWake() override { SetOnSilently(_on); }
  void OnPointerClick(const PointerEvent&) override { SetOn(!_on); }

 private:
  bool _on = false;
  ObjectHandle _whenOn;
  ObjectHandle _whenOff;
};

}  // namespace engine
