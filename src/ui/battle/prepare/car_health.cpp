/*
 * Sums the health of the placed weapons, each raised by its own bonus, and adds it to what the car
 * and its skills give.
 */
#include "ui/battle/prepare/car_health.h"

#include "battle/entity/attributes.h"
#include "battle/entity/player_entity.h"
#include "battle/grid/bag_pool_hub.h"
#include "data/hubs/garage_hub.h"

namespace tarnwick {

float CarHealthWith(std::span<const PlacedEquip> pieces) {
  float health = 0;
  for (const PlacedEquip& piece : pieces) {
    const auto* weapon = BagPoolHub::Ins().GetCurrentLevelWeapon(piece.weaponMerge->Weaponid);
    // HpAdd is a percentage: 50 Hp with 20 gives 60.
    if (weapon) health += weapon->Hp + weapon->Hp * Percent(piece.weaponMerge->HpAdd);
  }
  GarageHub& garage = GarageHub::Ins();
  const std::optional<CarAttr> attributes = garage.GetCurrCarAttr();
  const auto* car = garage.GetCarTb(garage.GetCurrPlayCarID());
  // Without a car row or attributes the pieces' sum stands alone.
  if (!attributes || !car) return health;
  return CarAttribute(*attributes, *car).GetHP() + (health + PlayerEntity::AddCarSkillHP(car->Hp));
}

}  // namespace tarnwick
