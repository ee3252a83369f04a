// Small components that only templates name. Each acts once.

#include "engine/core/application.h"
#include "engine/scene/fields.h"
#include "engine/ui/canvas_scaler.h"
#include "framework/extensions/vector_extension.h"
#include "framework/game_util.h"
#include "ui/framework/rich_text.h"

namespace tarnwick {
namespace {

// Makes its rectangle as wide as the usable screen, and never narrower than the reference screen.
class AdaptScreenWidth : public Component {
 public:
  void OnStart() override {
    constexpr float kReference = Vector_Extension::ReferenceWidth;
    const float usable = App().SafeArea().Size().x;
    const float match = Host().GetInParents<CanvasScaler>()->Match();
    const float width =
        usable <= kReference ? kReference : Vector_Extension::GetRealScreenWidth(ToInt(usable), match);
    Host().SetSize({width, Host().Size().y});
  }
};

// Has the canvas scaler beside it match the height of any display that is less than twice as tall as wide,
// and the width of any other.
class TabletSafeArea : public Component {
 public:
  void OnWake() override {
    constexpr float kMatchWidth = 0, kMatchHeight = 1;
    Host().Require<CanvasScaler>(".")->SetMatch(GameUtil::IsPadResolutionNew() ? kMatchHeight : kMatchWidth);
  }
};

// Puts a fixed language text into the rich text beside it.
class TextLanguage : public Component {
 public:
  void Describe(Fields& fields) override { fields("Language", Language); }
  void OnWake() override {
    if (const auto text = Host().Get<RichText>()) SetLanguage(text, Language);
  }

 private:
  int Language = 0;
};

// A marker without behaviour.
class FontScript : public Component {};

}  // namespace

REGISTER_COMPONENT(AdaptScreenWidth);
REGISTER_COMPONENT(TabletSafeArea);
REGISTER_COMPONENT(TextLanguage);
REGISTER_COMPONENT(FontScript);

}  // namespace tarnwick
