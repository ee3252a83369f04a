#include "framework/library/authoring_tool.h"

#include "engine/scene/template.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/text.h"

namespace tarnwick {

void AuthoringTool::OnStart() {
  const auto pattern = Assets().TryLoad<Template>(kButtonTemplate);
  if (!pattern) return;
  _button = pattern->Instantiate();
  const ObjectHandle button = _button->Require("Button");
  // The canvas counts in units of the reference screen; the button and its label count in pixels of this one.
  const float unitsPerPixel = 1 / _button->Require<Canvas>(".")->ScaleFactor();
  const Rect rect = ButtonRect();
  button->SetAnchoredPosition(Vec2(rect.min.x, -rect.min.y) * unitsPerPixel);
  button->SetLocalScale(unitsPerPixel);
  button->SetSizeDelta(rect.Size());
  button->Require<Text>("Label")->SetText(std::string(ButtonLabel()));
  button->Require<engine::Button>(".")->onClick.Add({this, &AuthoringTool::PressButton});
}

void AuthoringTool::OnDestroy() {
  if (_button) _button->Destroy();
}

}  // namespace tarnwick
