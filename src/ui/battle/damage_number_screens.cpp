/*
 * Puts a hit's amount on the base window layer: the battle camera takes the world point to the
 * screen, the UI camera takes it on into UI space, and the shared text manager does the rest.
 */
#include "ui/battle/damage_number_screens.h"

#include "battle/world/car_generate.h"
#include "engine/render/camera.h"
#include "ui/battle/damage_text_manager.h"
#include "ui/framework/ui_manager.h"

namespace tarnwick {
namespace {

constexpr Color kAlarm{1, 0x60 / 255.f, 0x43 / 255.f};
constexpr int kRise = 100;

}  // namespace

void DamageNumberScreens::ShowDamage(Vec2 worldPoint, int amount, bool alarming) {
  const UIManager& ui = UIManager::Ins();
  const Vec2 onScreen = CarGenerate::Instance()->GameCamera()->WorldToScreen(worldPoint);
  DamageTextStyle style;
  // Both colours are set, so an alarming number has one flat tint; otherwise the style keeps its
  // defaults.
  if (alarming) style.topColor = style.bottomColor = kAlarm;
  DamageTextManager::Instance().ShowDamageText(ui.GetUIParent(WindowLayer::BASE),
                                               ui.UICamera()->ScreenToWorld(onScreen), std::to_string(amount),
                                               style, kRise, true);
}

void DamageNumberScreens::ClearDamageNumbers() { DamageTextManager::Instance().ClearPool(); }

}  // namespace tarnwick
