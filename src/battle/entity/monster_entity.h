#pragma once

#include "battle/entity/entity.h"

namespace tarnwick {

// A monster row, made stronger by its wave.
class MonsterEntity final : public Entity {
 public:
  explicit MonsterEntity(MonsterAttribute baseAttribute) : _attributeConfig(std::move(baseAttribute)) {}

  // Sets the wave's factors and fills the health.
  void InitEntityData(float atk, float hp);

  const MonsterAttribute& GetAttributeConfig() const override { return _attributeConfig; }
  const cfg::monster::Monster& Row() const { return _attributeConfig.GetData(); }
  float Atkadd() const { return atkadd; }
  float Hpadd() const { return hpadd; }
  float GetMaxHP() const override { return Entity::GetMaxHP() * hpadd; }
  float GetATK() const override { return Entity::GetATK() * atkadd; }

  // The view object goes back to its pool.
  void OnEntityDestroy() override;

 private:
  MonsterAttribute _attributeConfig;
  float atkadd = 1;
  float hpadd = 1;
};

}  // namespace tarnwick
