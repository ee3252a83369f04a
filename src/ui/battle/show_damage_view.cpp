/*
 * Restarts a pooled number at each Show: its text and look are set first, then its tweens. The end
 * of the move, not of the fade, is what hands the number back to DamageTextManager.
 */
#include "ui/battle/show_damage_view.h"

#include "engine/animation/tween.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/text.h"
#include "ui/battle/damage_text_manager.h"
#include "ui/framework/color_text.h"

namespace tarnwick {
namespace {

constexpr float kLifetime = 0.5f;
constexpr float kFirstScale = 0.8f;
constexpr float kPopScale = 1.3f;
constexpr float kPopTime = 0.08f;
constexpr float kFadeDelay = 0.35f;
constexpr float kFadeTime = 0.25f;
constexpr float kFadedAlpha = 0.6f;

}  // namespace

REGISTER_COMPONENT(ShowDamageView);

void ShowDamageView::Show(const std::string& floatingText, Vec2 endLocalPos, const DamageTextStyle& style,
                          Action complete) {
  SetLook(floatingText, style);
  PlayAnim(endLocalPos, std::move(complete));
}

void ShowDamageView::SetLook(const std::string& floatingText, const DamageTextStyle& style) {
  Text& text = *Host().Require<Text>(".");
  TextStyle type = text.Style();
  type.size = static_cast<float>(style.fontSize);
  type.outlineColor = style.outlineColor;
  type.drop = static_cast<float>(style.outlineSize);
  text.SetStyle(std::move(type));
  text.SetText(floatingText);
  Host().Require<ColorText>(".")->SetColors(style.topColor.value_or(Color{}),
                                            style.bottomColor.value_or(Color{}));
}

void ShowDamageView::PlayAnim(Vec2 endLocalPos, Action complete) {
  SceneObject& number = Host();
  // The fade is set to run until 0.35 + 0.25 = 0.6 s, past the 0.5 s at which the number is handed
  // back, so a reused one may still carry old tweens and a lowered alpha.
  KillTweens(number);
  number.Require<CanvasGroup>(".")->alpha = 1;
  number.SetLocalScale(kFirstScale);
  // Settling back to 1 takes what the pop leaves of the lifetime, 0.5 - 0.08 = 0.42 s, so that it
  // ends together with the move.
  TweenScale(number, kPopScale, kPopTime)
      .OnComplete({this, [this] { TweenScale(Host(), 1, kLifetime - kPopTime).Ease(Easing::OutElastic); }});
  TweenAlpha(number, kFadedAlpha, kFadeTime).Delay(kFadeDelay);
  TweenLocalPosition(number, endLocalPos, kLifetime)
      .Ease(Easing::OutSine)
      .OnComplete({this, [this, complete = std::move(complete)] {
                     // The caller hears of the end before the number is back in the pool, where
                     // another Show could take it.
                     complete();
                     DamageTextManager::Instance().RecycleUI(DamageTextManager::RESNAME, Host());
                   }});
}

}  // namespace tarnwick
