/*
 * Runs the player's car through a node. RefreshData sums the health, applies star skills and
 * chosen skills, and then caches the support pieces by kind; Tick uses those caches to give shield
 * and healing at each piece's own interval. Skills reach the pieces through AddSkill, which either
 * changes piece stats or sets the car's coin and emergency fields. The battle world keeps the list
 * of chosen skills, and this class looks them up there.
 */
#include "battle/entity/player_entity.h"

#include <algorithm>

#include "battle/entity/equip_entity.h"
#include "battle/entity/skill_ids.h"
#include "battle/view/equip_entity_object.h"
#include "battle/world/battle_world.h"
#include "battle/world/car_generate.h"
#include "battle/world/game_world_manager.h"
#include "config/equip_type.h"
#include "data/hubs/garage_hub.h"
#include "framework/event_manager.h"
#include "framework/messages/event_name_define.h"
#include "shell/table_manager.h"

namespace tarnwick {
namespace {

using cfg::EquipType;
using Pieces = std::vector<Handle<EquipEntityObject>>;

constexpr float kEmergencyHealth = 0.15f;
constexpr double oilDoubleTime = 4;
constexpr float oilDoubleSpeed = 2;
constexpr float kMostInterest = 100;

const Pieces& AllPieces() { return CarGenerate::Instance()->GetEquipEntityObjectsList(); }

// Filters a copy of the handles, so the car's own list stays whole while the pieces themselves are
// shared.
Pieces PiecesOf(int kind) {
  Pieces pieces = AllPieces();
  std::erase_if(pieces, [kind](const auto& piece) { return piece->WeaponID() != kind; });
  return pieces;
}

Pieces GetFuelEquipList() { return PiecesOf(EquipType::ranliaoguan); }

Pieces GetMoneyEquipList() { return PiecesOf(EquipType::qiandan); }

Pieces GetOilEquipList() { return PiecesOf(EquipType::beiyongyouxiang); }

Pieces GetToolEquipList() {
  Pieces pieces = PiecesOf(EquipType::gongjuxiang);
  // Both kinds give shield, so Tick treats them as one list.
  std::ranges::copy(PiecesOf(EquipType::matrix), std::back_inserter(pieces));
  return pieces;
}

void Apply(const cfg::skill::Skill& skill, const Pieces& pieces) {
  for (const auto& piece : pieces) piece->GetEntity()->AddSkill(skill);
}

// Empty when there is no current car; ids without a row in the skill table are passed over.
std::vector<const cfg::skill::Skill*> StarSkills() {
  std::vector<const cfg::skill::Skill*> skills;
  const auto car = GarageHub::Ins().GetCurrCarAttr();
  if (!car) return skills;
  for (const int id : car->UnLockSkillIDList) {
    if (const auto* skill = AllTabs().TbSkill.GetOrDefault(id)) skills.push_back(skill);
  }
  return skills;
}

// Whether the piece's interval has passed since `stamp`, which then starts anew.
bool IsDue(double& stamp, const EquipEntityObject& piece) {
  if (Time::Now() - stamp <= piece.GetEntity()->GetCD()) return false;
  // Starts from now, not from the moment it fell due, so lateness is not made up: with an interval
  // of 2 and a tick at 2.05, the next turn comes after 4.05. One call gives one turn at most,
  // however long the frame was.
  stamp = Time::Now();
  return true;
}

}  // namespace

PlayerEntity::PlayerEntity(CarAttribute baseAttribute, const CarSkillAttribute& carSkillAttribute)
    : _attributeConfig(std::move(baseAttribute)),
      _carSkill(carSkillAttribute),
      _battleWorld(GameWorldManager::Ins().GetBattleWorld()) {}

void PlayerEntity::RefreshData() {
  const float base = Entity::GetMaxHP();
  _hp = GameWorldManager::Ins().GetCarInitHp();
  // Summed before skills reach the pieces. The star skills' share for the car is worked out from
  // the same base, so the two do not build on each other.
  _maxHp = base + GetEquipHP() + AddCarSkillHP(base);
  // Must come before the skills are applied, because kOilEmergency sets isOilDouble again.
  isOilStart = isOilTriggerDouble = isOilDouble = false;

  // Held in a local because AddSkill hands each skill back to the battle world during the loop.
  const auto chosen = _battleWorld->TakeSkills();
  AddCarSkill();
  for (const auto* skill : chosen) AddSkill(skill, false);

  FuelEquipList = GetFuelEquipList();
  toolEquipList = GetToolEquipList();
  moneyEquipList = GetMoneyEquipList();
  oilEquipList = GetOilEquipList();
  _entityObject->RefreshHealthBar(0);
}

float PlayerEntity::GetEquipHP() {
  float sum = 0;
  for (const auto& piece : AllPieces()) sum += piece->GetEntity()->GetHP();
  return sum;
}

// Counts skills with WeaponId 0 whose first player value is hp_add. With a base of 1000, values of
// 10 and 5 give 100 + 50 = 150.
float PlayerEntity::AddCarSkillHP(float baseHp) {
  float sum = 0;
  for (const auto* skill : StarSkills()) {
    if (skill->WeaponId != 0 || skill->PlayerValue.empty()) continue;
    const auto& value = skill->PlayerValue.front();
    if (value.AttrType == cfg::attributetype::hp_add) sum += Percent(value.AttrNum) * baseHp;
  }
  return sum;
}

void PlayerEntity::AddCarSkill() {
  for (const auto* skill : StarSkills())
    Apply(*skill, skill->WeaponId <= 0 ? AllPieces() : PiecesOf(skill->WeaponId));
}

// A null skill changes nothing but still sends the refresh event.
void PlayerEntity::AddSkill(const cfg::skill::Skill* skill, bool isFirst) {
  if (skill) {
    _battleWorld->AddSkill(*skill);
    skill->WeaponId <= 0 ? AddGeneralSkill(*skill, isFirst) : AddWeaponSkill(*skill);
  }
  EventManager::Ins().SendEvent(EventNameDefine::REFRESHBATTLETEXING, RefreshBattleTeXingEventMessage());
}

// Stats, wages and interest are applied again at each node, since they live in this entity and its
// pieces. The extra offer and the windfall change things outside it, so they need isFirst or they
// would be paid again. Other ids have no effect here.
void PlayerEntity::AddGeneralSkill(const cfg::skill::Skill& skill, bool isFirst) {
  if (SkillId::kStats.Contains(skill.ID) || SkillId::kMoreStats.Contains(skill.ID)) {
    Apply(skill, AllPieces());
  } else if (SkillId::kWage.Contains(skill.ID)) {
    _turnEndAddCoinCount += skill.EtrxValue.at(0);
  } else if (SkillId::kInterest.Contains(skill.ID)) {
    _coinRates += Percent(skill.EtrxValue.at(0));
  } else if (isFirst && skill.ID == SkillId::kExtraOffer) {
    ++_battleWorld->InitEquipCount;
  } else if (isFirst && SkillId::kWindfall.Contains(skill.ID)) {
    GameWorldManager::Ins().AddCoin(skill.EtrxValue.at(0));
    EventManager::Ins().SendEvent(EventNameDefine::REFRESHTOPDATA, RefreshTopDataEventMessage());
  }
}

void PlayerEntity::AddWeaponSkill(const cfg::skill::Skill& skill) {
  if (SkillId::kToolboxNeighbours.Contains(skill.ID) || SkillId::kFuelNeighbours.Contains(skill.ID)) {
    // These skills go to the pieces beside the weapon, not to the weapon itself.
    Apply(skill, CarGenerate::Instance()->GetNearGridEquip(skill.WeaponId));
  } else if (skill.ID == SkillId::kOilEmergency) {
    isOilDouble = true;
  } else {
    Apply(skill, PiecesOf(skill.WeaponId));
  }
  if (skill.ID != SkillId::kOilHealth) return;
  // Looks the pieces up afresh, because oilEquipList is still empty while RefreshData applies the
  // skills.
  for (const auto& piece : GetOilEquipList()) {
    // Works from the table row's health, and in 64 bits so that the product cannot overflow an
    // int: 200 health and a value of 10 give 2000, which Percent turns into 20.
    const float gain = Percent(int64_t{piece->GetEntity()->Row().Hp} * skill.WeaponValue.at(0).AttrNum);
    _hp += gain;
    _maxHp += gain;
  }
}

const cfg::skill::Skill* PlayerEntity::GetSkillById(int skillId) const {
  const auto& skills = _battleWorld->GetSkills();
  const auto found = std::ranges::find(skills, skillId, &cfg::skill::Skill::ID);
  return found == skills.end() ? nullptr : *found;
}

// Interest is capped before the rest is added: a rate of 0.05 on 3000 coins gives 150, cut to 100,
// and then wages and each money piece's CoinAdd come on top uncapped.
int PlayerEntity::GetTurnAddCoin() const {
  const float interest = std::max(_coinRates, 0.f) * static_cast<float>(GameWorldManager::Ins().GetCoin());
  int coins = ToInt(std::min(interest, kMostInterest)) + std::max(_turnEndAddCoinCount, 0);
  for (const auto& piece : moneyEquipList) coins += piece->GetEquipItem().weaponMerge->CoinAdd;
  return coins;
}

void PlayerEntity::OnBeaten(const BeatenInfo& kBeatenInfo) {
  if (!_battleWorld->GetIsBattleStart()) return;
  Entity::OnBeaten(kBeatenInfo);
  // Checked after the base class has handled the hit, so that _hp is up to date.
  if (_hp <= 0) _battleWorld->PlayerDead();
}

void PlayerEntity::Tick(float fElaps) {
  Entity::Tick(fElaps);
  if (IsDead) return;  // a wreck is mended by a revive or not at all
  for (const auto& piece : toolEquipList) {
    // The stamp is kept on the piece, one for each effect, so two pieces of a kind run on separate
    // clocks. Shield never goes above the car's full health.
    if (IsDue(piece->currShieldTime, *piece))
      _shield = std::min(_shield + piece->GetEntity()->GetShield_num(), _maxHp);
  }
  for (const auto& piece : FuelEquipList) {
    if (IsDue(piece->currHPTime, *piece)) Heal(piece->GetEntity()->GetRegenerationNum());
  }
  for (const auto& piece : oilEquipList) TickOil(*piece);
  _entityObject->RefreshHealthBar(0);
}

void PlayerEntity::TickOil(EquipEntityObject& piece) {
  // Comes before the interval test, so the emergency starts and ends on time even when no healing
  // is due.
  UpdateEmergency();
  if (!IsDue(piece.currOilHPTime, piece)) return;
  const EquipEntity& oil = *piece.GetEntity();
  float amount = oil.GetRegeneration_percentage() * _maxHp;
  if (isOilStart) {
    // Bonus and doubling multiply: 2% of 1000 is 20, a bonus of 50 makes it 30, and the doubling
    // 60.
    if (const auto* bonus = oil.GetUrgenHpBuff()) amount *= 1 + Percent(bonus->BuffValue.at(0));
    amount *= oilDoubleSpeed;
  }
  Heal(amount);
}

// Goes from armed to running to spent. It starts below 15% health, as at 149 of 1000 but not at
// 150, and ends once more than 4 seconds have passed. isOilTriggerDouble then keeps it from
// starting again until RefreshData clears it.
void PlayerEntity::UpdateEmergency() {
  if (isOilTriggerDouble) return;
  if (isOilDouble && !isOilStart && _hp < kEmergencyHealth * _maxHp) {
    isOilStart = true;
    oilStartTime = Time::Now();
  }
  if (isOilStart && Time::Now() - oilStartTime > oilDoubleTime) {
    isOilStart = false;
    isOilTriggerDouble = true;
  }
}

}  // namespace tarnwick
