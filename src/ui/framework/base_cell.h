#pragma once

#include "engine/input/pointer_handlers.h"
#include "engine/scene/scene_object.h"
#include "ui/framework/resource_user.h"
#include "ui/framework/window_args.h"

namespace tarnwick {

// The base of every interactive piece of UI smaller than a window: list cells and buttons. It turns the
// pointer into hooks, and releases what it loaded when it is destroyed.
class BaseCell : public Component, public PressHandler, public HoverHandler, public ResourceUser {
 public:
  static constexpr int kClickSound = 1;

  // For the use of subclasses.
  bool Lock = false;
  bool Hover = false;

  // Fills it with its data.
  virtual void Init(const WindowArgs&) {}
  // Plays the click sound unless overridden.
  virtual void OnClick();

 protected:
  virtual void Disable() {}
  virtual void OnDispose() {}
  virtual void OnPointerDown() {}
  virtual void OnPointerUp() {}
  virtual void OnPointerEnter() {}
  virtual void OnPointerExit() {}

  // Lookups below its object, which throw for what is missing.
  ObjectHandle Require(std::string_view path) const { return Host().Require(path); }
  template <class T>
  Handle<T> Require(std::string_view path) const {
    return Host().Require<T>(path);
  }

 private:
  void OnDisable() final { Disable(); }
  void OnDestroy() final;
  void OnPointerClick(const PointerEvent&) final { OnClick(); }
  void OnPointerDown(const PointerEvent&) final { OnPointerDown(); }
  void OnPointerUp(const PointerEvent&) final { OnPointerUp(); }
  void OnPointerEnter(const PointerEvent&) final { OnPointerEnter(); }
  void OnPointerExit(const PointerEvent&) final { OnPointerExit(); }
};

}  // namespace tarnwick
