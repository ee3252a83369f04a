/*
 * Draws health in two ways and keeps an interface object over the car. HealthBar resizes a sprite
 * in the world, while CarBarSlider sets the fill of two images. Both read a shared entity when
 * RefreshUI is called, so InitData has to come first and each change needs another call.
 */
#include "battle/view/health_bar.h"

#include <algorithm>

#include "battle/entity/entity.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/fields.h"
#include "engine/scene/scene.h"
#include "engine/ui/image.h"

namespace tarnwick {

REGISTER_COMPONENT(HealthBar);
REGISTER_COMPONENT(CarHealthBar);
REGISTER_COMPONENT(CarBarSlider);
REGISTER_COMPONENT(HealthBarFollow);

void HealthBar::Describe(Fields& fields) {
  fields("root", root);
  fields("healthBarFill", healthBarFill);
  fields("fillMaxWidth", fillMaxWidth);
}

void HealthBar::InitData(std::shared_ptr<const Entity> entity) {
  _entity = std::move(entity);
  Init(_entity->GetMaxHP());
}

void HealthBar::Init(float totalValue) {
  maxHealth = totalValue;
  perHealth = totalValue / fillMaxWidth;
  SetFillWidth(fillMaxWidth);
}

void HealthBar::RefreshUI() {
  root->SetActive(_entity->GetHP() > 0);
  if (root->IsActive()) OnRefreshHPSlider();
}

// An entity without a maximum shows a full bar rather than one of endless width.
void HealthBar::OnRefreshHPSlider() {
  perHealth = _entity->GetMaxHP() / fillMaxWidth;
  // A maximum of 600 over a width of 3 is 200 health a unit, so 150 health draws 0.75. Health
  // above the maximum stops at the full width.
  SetFillWidth(perHealth > 0 ? std::min(_entity->GetHP() / perHealth, fillMaxWidth) : fillMaxWidth);
}

void HealthBar::SetFillWidth(float width) { healthBarFill->SetSize({width, healthBarFill->Size().y}); }

void CarBarSlider::Describe(Fields& fields) {
  fields("root", root);
  fields("hpSlider", _hpSlider);
  fields("shieldSlider", _shieldSlider);
}

void CarBarSlider::RefreshUI() {
  root->SetActive(_entity->GetHP() > 0);
  if (!root->IsActive() || _entity->GetMaxHP() <= 0) return;
  _hpSlider->SetFillAmount(_entity->GetHP() / _entity->GetMaxHP());
  // The shield is measured against maximum health, so 300 shield on a 600 health car fills half.
  _shieldSlider->SetFillAmount(_entity->GetShield() / _entity->GetMaxHP());
}

void HealthBarFollow::Describe(Fields& fields) {
  fields("targetObjectName", targetObjectName);
  fields("UICamera", UICamera);
}

void HealthBarFollow::Start11() {
  const ObjectHandle car = CurrentScene().Find(targetObjectName);
  targetTransform = car ? car->Find("healthBar") : nullptr;
  // With no target, OnUpdate leaves the object where it is.
  if (!targetTransform) LogError("目标物体未找到！");
}

void HealthBarFollow::OnUpdate() {
  if (!targetTransform) return;
  const Vec2 onScreen = Camera::Main()->WorldToScreen(targetTransform->Position());
  // The two cameras share only the screen, so the position goes from the world to the screen, into
  // the interface camera's world, then into the parent's space.
  Host().SetAnchoredPosition(Host().Parent()->ToLocal(UICamera->ScreenToWorld(onScreen)));
}

}  // namespace tarnwick
