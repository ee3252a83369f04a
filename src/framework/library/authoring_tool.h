#pragma once

#include <string_view>

#include "engine/scene/scene_object.h"
#include "framework/prelude.h"

namespace tarnwick {

// A designer's aid that sits on a scene object and acts only when its one button is pressed. The button
// stands over whatever the scene shows, from the aid's start until it is destroyed.
class AuthoringTool : public Component {
 public:
  static constexpr const char* kButtonTemplate = "Prefab/UI/AuthoringButton";
  static constexpr Rect kButtonRect{{100, 100}, {200, 130}};  // screen pixels from the top left

  virtual std::string_view ButtonLabel() const = 0;
  virtual Rect ButtonRect() const { return kButtonRect; }
  virtual void PressButton() = 0;

  ObjectHandle Button() const { return _button; }

 protected:
  void OnStart() override;
  void OnDestroy() override;

 private:
  ObjectHandle _button;
};

}  // namespace tarnwick
