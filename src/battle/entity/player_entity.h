#pragma once

#include <vector>

#include "battle/entity/entity.h"

namespace tarnwick {

class BattleWorld;
class EquipEntityObject;

// The player's car for one node. It sums up its health, hands skills to its pieces and runs the support
// pieces.
class PlayerEntity final : public Entity {
 public:
  PlayerEntity(CarAttribute baseAttribute, const CarSkillAttribute& carSkillAttribute);

  // Once the node's pieces are built: works out the health and applies the star skills and the chosen skills.
  void RefreshData();
  // `isFirst` when the player has just chosen it, as against its being applied again at a new node.
  void AddSkill(const cfg::skill::Skill* skill, bool isFirst);
  bool IsContentSkillById(int skillId) const { return GetSkillById(skillId) != nullptr; }
  const cfg::skill::Skill* GetSkillById(int skillId) const;
  // The coins that skills and money pieces pay for a won node.
  int GetTurnAddCoin() const;
  // The health that the driven car's star skills add to `baseHp`.
  static float AddCarSkillHP(float baseHp);

  const CarAttribute& GetAttributeConfig() const override { return _attributeConfig; }
  const CarSkillAttribute& GetCarSkillAttributeConfig() const { return _carSkill; }
  float GetMaxHP() const override { return _maxHp; }
  float GetATK() const override { return _carSkill.GetATK(); }
  int GetBullet_num() const override { return _carSkill.GetBulletCount(); }
  float GetOilRecoveryCount() const override { return _carSkill.GetOilRecovery(); }
  int GetUseOilCount() const override { return _carSkill.GetUseOilCount(); }
  float GetBigMoveCd() const override { return _carSkill.GetCD(); }
  int GetCarBulletID() const override { return _carSkill.GetBulletID(); }
  int GetCarBuffID() const override { return _carSkill.GetCarBuffId(); }

  void OnBeaten(const BeatenInfo& kBeatenInfo) override;
  void Tick(float fElaps) override;

 private:
  using Pieces = std::vector<Handle<EquipEntityObject>>;

  static float GetEquipHP();
  static void AddCarSkill();
  void AddGeneralSkill(const cfg::skill::Skill& skill, bool isFirst);
  void AddWeaponSkill(const cfg::skill::Skill& skill);
  void Heal(float amount) { _hp = std::min(_hp + amount, _maxHp); }
  void TickOil(EquipEntityObject& piece);
  void UpdateEmergency();

  CarAttribute _attributeConfig;
  CarSkillAttribute _carSkill;
  Handle<BattleWorld> _battleWorld;
  float _maxHp = 0;
  int _turnEndAddCoinCount = 0;
  float _coinRates = 0;
  Pieces FuelEquipList;
  Pieces toolEquipList;
  Pieces moneyEquipList;
  Pieces oilEquipList;

  // Once a node, when the car is nearly wrecked, a skill doubles the oil pieces' healing for a few seconds.
  bool isOilDouble = false;
  bool isOilStart = false;
  bool isOilTriggerDouble = false;
  double oilStartTime = 0;
};

}  // namespace tarnwick
