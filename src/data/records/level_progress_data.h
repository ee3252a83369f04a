#pragma once

#include <algorithm>
#include <optional>
#include <string_view>
#include <vector>

#include "data/db/base_db.h"
#include "data/records/use_equip_data.h"
#include "engine/core/ordered_map.h"

namespace tarnwick {

// The snapshot of the chapter run in progress, from which it is resumed after a restart. In endless mode its
// values change in memory only.
class LevelProgressData : public BaseDB {
 public:
  // Queues the record unless the run is an endless one.
  void SaveChangeProperty();

  // The pieces on the car, on offer, and in temporary storage (no list once the car has driven off).
  const std::vector<UseEquipData>& GetUseEquipDatas() const { return _useEquipDatas; }
  void SetUseEquipDatas(std::vector<UseEquipData> value) { Store(_useEquipDatas, std::move(value)); }
  const std::vector<UseEquipData>& GetSelectEquipDatas() const { return _selectEquipDatas; }
  void SetSelectEquipDatas(std::vector<UseEquipData> value) { Store(_selectEquipDatas, std::move(value)); }
  const std::optional<std::vector<UseEquipData>>& GetTemporaryStorageEquipDatas() const {
    return _temporaryStorageEquipDatas;
  }
  void SetTemporaryStorageEquipDatas(std::optional<std::vector<UseEquipData>> value) {
    Store(_temporaryStorageEquipDatas, std::move(value));
  }

  // The chapter, and the node reached in it, counted from 1.
  int Levels() const { return _levels; }
  void SetLevels(int value) { Store(_levels, std::max(value, 0)); }
  int Node() const { return _node; }
  void SetNode(int value) { Store(_node, value); }
  const GridCells& GridBgArray() const { return _gridBgArray; }
  void SetGridBgArray(const GridCells& value) { Store(_gridBgArray, value); }

  // The health that the car has lost.
  int ReduceHP() const { return _reduceHP; }
  void SetReduceHP(int value) { Store(_reduceHP, std::max(value, 0)); }
  int Coin() const { return _coin; }
  void SetCoin(int value) { Store(_coin, value); }

  // Uses left of the preparation screen's two video buttons.
  int AdGridRefreshCount() const { return _adGridRefreshCount; }
  void SetAdGridRefreshCount(int value) { Store(_adGridRefreshCount, value); }
  int AdWeaponRefreshCount() const { return _adWeaponRefreshCount; }
  void SetAdWeaponRefreshCount(int value) { Store(_adWeaponRefreshCount, value); }

  // Re-rolls paid with coins.
  int CoinCount() const { return _coinCount; }
  void SetCoinCount(int value) { Store(_coinCount, value); }
  bool IsFirstCoinRefresh() const { return _isFirstCoinRefresh; }
  void SetIsFirstCoinRefresh(bool value) { Store(_isFirstCoinRefresh, value); }

  // The skills taken, in order.
  const std::vector<int>& Skills() const { return _skills; }
  void SetSkills(std::vector<int> value) { Store(_skills, std::move(value)); }
  float ExpVal() const { return _expVal; }
  void SetExpVal(float value) { Store(_expVal, value); }
  int ExpLevel() const { return _expLevel; }
  void SetExpLevel(int value) { Store(_expLevel, value); }
  int OilCount() const { return _oilCount; }
  void SetOilCount(int value) { Store(_oilCount, value); }
  int OilAdCount() const { return _oidAdCount; }
  void SetOilAdCount(int value) { Store(_oidAdCount, value); }
  float Shield() const { return _shield; }
  void SetShield(float value) { Store(_shield, value); }

  // Whether the coin video, the revive and the storage video are still available.
  bool IsAdGetCoin() const { return _isAdGetCoin; }
  void SetIsAdGetCoin(bool value) { Store(_isAdGetCoin, value); }
  bool ReviveState() const { return _reviveState; }
  void SetReviveState(bool value) { Store(_reviveState, value); }
  bool IsTemporaryStorageAd() const { return _temporaryStorageAd; }
  void SetIsTemporaryStorageAd(bool value) { Store(_temporaryStorageAd, value); }

  // Skill id to times taken.
  const engine::OrderedMap<int, int>& SkillCount() const { return _skillCount; }
  void SetSkillCount(engine::OrderedMap<int, int> value) { Store(_skillCount, std::move(value)); }

  // The skills that can still be chosen.
  const std::vector<int>& NotHasSkill() const { return _notHasSkill; }
  void SetNotHasSkill(std::vector<int> value) { Store(_notHasSkill, std::move(value)); }

  static constexpr std::string_view kClassName = "LevelProgressData";
  static void Fields(auto field) {
    field("_levels", &LevelProgressData::_levels);
    field("_node", &LevelProgressData::_node);
    field("_gridBgArray", &LevelProgressData::_gridBgArray);
    field("_useEquipDatas", &LevelProgressData::_useEquipDatas);
    field("_temporaryStorageEquipDatas", &LevelProgressData::_temporaryStorageEquipDatas);
    field("_selectEquipDatas", &LevelProgressData::_selectEquipDatas);
    field("_reduceHP", &LevelProgressData::_reduceHP);
    field("_coin", &LevelProgressData::_coin);
    field("_adGridRefreshCount", &LevelProgressData::_adGridRefreshCount);
    field("_adWeaponRefreshCount", &LevelProgressData::_adWeaponRefreshCount);
    field("_coinCount", &LevelProgressData::_coinCount);
    field("_isFirstCoinRefresh", &LevelProgressData::_isFirstCoinRefresh);
    field("_skills", &LevelProgressData::_skills);
    field("_expVal", &LevelProgressData::_expVal);
    field("_expLevel", &LevelProgressData::_expLevel);
    field("_oilCount", &LevelProgressData::_oilCount);
    field("_oidAdCount", &LevelProgressData::_oidAdCount);
    field("_shield", &LevelProgressData::_shield);
    field("_isAdGetCoin", &LevelProgressData::_isAdGetCoin);
    field("_reviveState", &LevelProgressData::_reviveState);
    field("_temporaryStorageAd", &LevelProgressData::_temporaryStorageAd);
    field("_skillCount", &LevelProgressData::_skillCount);
    field("_notHasSkill", &LevelProgressData::_notHasSkill);
  }

 private:
  void OnStored() override { SaveChangeProperty(); }

  int _levels = 1;
  int _node = 1;
  GridCells _gridBgArray{};
  std::vector<UseEquipData> _useEquipDatas;
  std::optional<std::vector<UseEquipData>> _temporaryStorageEquipDatas = std::vector<UseEquipData>();
  std::vector<UseEquipData> _selectEquipDatas;
  int _reduceHP = 0;
  int _coin = 0;
  int _adGridRefreshCount = 0;
  int _adWeaponRefreshCount = 0;
  int _coinCount = 0;
  bool _isFirstCoinRefresh = true;
  std::vector<int> _skills;
  float _expVal = 0;
  int _expLevel = 1;
  int _oilCount = 0;
  int _oidAdCount = 0;
  float _shield = 0;
  bool _isAdGetCoin = true;
  bool _reviveState = false;
  bool _temporaryStorageAd = true;
  engine::OrderedMap<int, int> _skillCount;
  std::vector<int> _notHasSkill;
};

}  // namespace tarnwick
