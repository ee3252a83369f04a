#pragma once

#include <optional>

#include "config/car_tables.h"
#include "data/attribute_type.h"
#include "data/hubs/car_attr.h"
#include "data/records/garage_data.h"
#include "engine/core/callback.h"
#include "framework/singleton.h"

namespace tarnwick {

// The player's cars: which are unlocked, which one is driven, and their stars and upgrades. A request that
// cannot be met is logged and changes nothing.
class GarageHub : public BaseSingleton<GarageHub> {
 public:
  tarnwick::GarageData& GarageData();
  void InitGarageData();
  void RefrashDailyTimes();

  // Made on first use; null for an id that is no car's.
  std::shared_ptr<CarData> GetCarData(int carID);
  std::shared_ptr<CarData> GetCurrPlayCarData() { return FindCar(GetCurrPlayCarID()); }
  int GetCurrPlayCarID() { return GarageData().CurrCarID(); }
  std::optional<CarAttr> GetCurrCarAttr();

  const cfg::car::Car* GetCarTb(int carID) const;
  // The car that this item is a fragment of.
  const cfg::car::Car* GetCarTbByItemID(int itemID) const;

  bool IsLock(int carID);
  bool IsPlay(int carID);
  bool IsAdvanceMax(int carID);
  bool CanAdvance(int carID);

  void UnlockCar(int carID);
  void PlayCar(int carID);
  // Pays for one more star and then runs the action; without the fragments, shows where to get them.
  void AdvanceCar(int carID, const Action& action = {});
  // Costs nothing: the caller pays first, with coins or a video.
  void UpgradeCarAtrr(int carID, AttributeType attribute);

 private:
  std::shared_ptr<CarData> FindCar(int carID);
  std::shared_ptr<CarData> NewCar(int carID, const std::string& key);
  const cfg::upstar::car* NextStar(const CarData& car) const;

  std::shared_ptr<tarnwick::GarageData> _garageData;
};

}  // namespace tarnwick
