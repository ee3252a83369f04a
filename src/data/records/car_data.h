#pragma once

#include <string_view>

#include "data/db/base_db.h"

namespace tarnwick {

// One car's progress. It is stored under a key of its own and inside the garage, whose copy is the one that
// counts.
class CarData : public BaseDB {
 public:
  int CarID() const { return _carID; }
  void SetCarID(int value) { Store(_carID, value); }

  // The upgrade row that each attribute has reached.
  int HealthID() const { return _healthID; }
  void SetHealthID(int value) { Store(_healthID, value); }
  int AttackID() const { return _attackID; }
  void SetAttackID(int value) { Store(_attackID, value); }
  int UltiSkillAtkID() const { return _ultiSkillAtkID; }
  void SetUltiSkillAtkID(int value) { Store(_ultiSkillAtkID, value); }
  int UltiSkillCDID() const { return _ultiSkillCDID; }
  void SetUltiSkillCDID(int value) { Store(_ultiSkillCDID, value); }

  // Setting this also enters the car among the garage's locked ones, or takes it out.
  bool Lock() const { return _lock; }
  void SetLock(bool value);

  // Whether this is the car that is driven.
  bool Play() const { return _play; }
  void SetPlay(bool value) { Store(_play, value); }
  int StarNum() const { return _starNum; }
  void SetStarNum(int value) { Store(_starNum, value); }

  static constexpr std::string_view kClassName = "CarData";
  static void Fields(auto field) {
    field("_carID", &CarData::_carID);
    field("_healthID", &CarData::_healthID);
    field("_attackID", &CarData::_attackID);
    field("_ultiSkillAtkID", &CarData::_ultiSkillAtkID);
    field("_ultiSkillCDID", &CarData::_ultiSkillCDID);
    field("_lock", &CarData::_lock);
    field("_play", &CarData::_play);
    field("_starNum", &CarData::_starNum);
  }

 private:
  void OnStored() override;

  int _carID = 0;
  int _healthID = 0;
  int _attackID = 0;
  int _ultiSkillAtkID = 0;
  int _ultiSkillCDID = 0;
  bool _lock = true;
  bool _play = false;
  int _starNum = 0;
};

}  // namespace tarnwick
