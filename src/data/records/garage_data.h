/*
 * Holds the cars, the choice of the driven one, and the counts of what videos can still buy.
 * Single values are changed through Store, while the two dictionaries are handed out by reference
 * and can be changed without it. A car in them reports its own changes back to this record.
 */
#pragma once

#include <algorithm>
#include <string_view>

#include "data/db/base_db.h"
#include "data/records/car_data.h"
#include "engine/core/ordered_map.h"

namespace tarnwick {

// The player's cars.
class GarageData : public BaseDB {
 public:
  // The car that is driven; 0 while there is none.
  int CurrCarID() const { return _currCarID; }
  // Changes the id alone: the cars' own Play flags are set separately, and the id is not looked up
  // among the cars.
  void SetCurrCarID(int value) { Store(_currCarID, value); }
  engine::OrderedMap<int, std::shared_ptr<CarData>>& AllCarDic() { return _allCarDic; }
  // CarData::SetLock keeps this in step with the car's flag; an entry changed here directly leaves
  // the flag as it was.
  engine::OrderedMap<int, std::shared_ptr<CarData>>& LockCarDic() { return _lockCarDic; }

  // The upgrades and fragments that videos can still buy today.
  int HealthADTimes() const { return _healthADTimes; }
  // Held at 0 from below, so taking 1 from 0 stores 0 and not -1. The other video counts follow
  // the same rule.
  void SetHealthADTimes(int value) { Store(_healthADTimes, std::max(value, 0)); }
  int AtkADTimes() const { return _atkADTimes; }
  void SetAtkADTimes(int value) { Store(_atkADTimes, std::max(value, 0)); }
  int UltiSkillAtkADTimes() const { return _ultiSkillAtkADTimes; }
  void SetUltiSkillAtkADTimes(int value) { Store(_ultiSkillAtkADTimes, std::max(value, 0)); }
  int UltiSkillCDADTimes() const { return _ultiSkillCDADTimes; }
  void SetUltiSkillCDADTimes(int value) { Store(_ultiSkillCDADTimes, std::max(value, 0)); }
  int CarFragAdTimes() const { return _carFragAdTimes; }
  void SetCarFragAdTimes(int value) { Store(_carFragAdTimes, std::max(value, 0)); }

  static constexpr std::string_view kClassName = "GarageData";
  static void Fields(auto field) {
    field("_currCarID", &GarageData::_currCarID);
    field("_allCarDic", &GarageData::_allCarDic);
    field("_lockCarDic", &GarageData::_lockCarDic);
    field("_healthADTimes", &GarageData::_healthADTimes);
    field("_atkADTimes", &GarageData::_atkADTimes);
    field("_ultiSkillAtkADTimes", &GarageData::_ultiSkillAtkADTimes);
    field("_ultiSkillCDADTimes", &GarageData::_ultiSkillCDADTimes);
    field("_carFragAdTimes", &GarageData::_carFragAdTimes);
  }

 private:
  int _currCarID = 0;
  engine::OrderedMap<int, std::shared_ptr<CarData>> _allCarDic;
  engine::OrderedMap<int, std::shared_ptr<CarData>> _lockCarDic;
  // The video counts start at 0, so a fresh record offers none until they are set.
  int _healthADTimes = 0;
  int _atkADTimes = 0;
  int _ultiSkillAtkADTimes = 0;
  int _ultiSkillCDADTimes = 0;
  int _carFragAdTimes = 0;
};

}  // namespace tarnwick
