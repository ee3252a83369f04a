#pragma once

#include <memory>
#include <string>

#include "engine/scene/scene_object.h"
#include "framework/prelude.h"

namespace engine {
class Camera;
class Image;
class SpriteRenderer;
}  // namespace engine

namespace tarnwick {

class Entity;

// A bar in the world that shrinks with its entity's health and is gone at none.
class HealthBar : public Component {
 public:
  // Shows that entity's health, from a full bar.
  void InitData(std::shared_ptr<const Entity> entity);
  // Takes `totalValue` as a full bar, and draws one.
  void Init(float totalValue);
  // Hides the bar at no health, leaving its fill as it was; otherwise shows it at the health over the
  // maximum that the entity has now.
  void RefreshUI();
  void Describe(Fields& fields) override;
  // Whether the template gave it the bar and its fill.
  bool HasItsParts() const { return root && healthBarFill; }

 private:
  void OnRefreshHPSlider();
  void SetFillWidth(float width);

  std::shared_ptr<const Entity> _entity;
  ObjectHandle root;
  Handle<SpriteRenderer> healthBarFill;
  float fillMaxWidth = 3;  // in world units
  float maxHealth = 100;
  float perHealth = 0;  // health for each unit of width
};

// The HUD shows the car's health. This one only marks where its damage numbers start.
class CarHealthBar : public HealthBar {};

// A pair of interface bars for an entity's health and shield.
class CarBarSlider : public Component {
 public:
  void InitData(std::shared_ptr<const Entity> entity) { _entity = std::move(entity); }
  void RefreshUI();
  void Describe(Fields& fields) override;

 private:
  ObjectHandle root;
  Handle<Image> _hpSlider;
  Handle<Image> _shieldSlider;
  std::shared_ptr<const Entity> _entity;
};

// Keeps a piece of the interface over the car's health bar, once Start11 has found it.
class HealthBarFollow : public Component {
 public:
  void Start11();
  void Describe(Fields& fields) override;

 private:
  void OnUpdate() override;

  std::string targetObjectName = "Car(Clone)";
  ObjectHandle targetTransform;
  Handle<Camera> UICamera;
};

}  // namespace tarnwick
