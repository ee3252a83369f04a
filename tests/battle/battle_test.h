#pragma once

#include <functional>

#include "battle/entity/equip_entity.h"
#include "battle/entity/monster_entity.h"
#include "battle/entity/player_entity.h"
#include "battle/view/equip_entity_object.h"
#include "battle/view/monster_entity_object.h"
#include "battle/view/player_entity_object.h"
#include "battle/world/battle_world.h"
#include "battle/world/car_generate.h"
#include "battle/world/game_world_manager.h"
#include "config/all_tables.h"
#include "data/hub_test.h"
#include "skirmish/skirmish.h"

namespace test {

// A fight with the real tables, hubs, scene, physics and rigs, and no windows.
class BattleTest : public HubTest {
 public:
  using Monster = engine::Handle<tarnwick::MonsterEntityObject>;

  static constexpr int kGloop = 11;
  static constexpr int kCapper = 12;
  static constexpr int kFlitter = 13;
  static constexpr int kRammer = 14;
  static constexpr int kTallowhorn = 19;
  static constexpr float kGround = tarnwick::WorldBase::LandHigh;

  // Begins a run and plays on until the car has arrived.
  void Fight(const tarnwick::SkirmishSetup& setup);
  // The same with these merge ids, no monsters but the test's own and a car that stands at x = -3.
  void QuietFight(std::vector<int> pieces = {}) { Fight({.pieces = std::move(pieces), .quiet = true}); }
  // Leaves the preparation screen for the next node, and plays on until the car has arrived.
  void NextNode();

  static Monster AddMonster(int id, engine::Vec2 position, bool isBoss = false) {
    return tarnwick::Skirmish::AddMonster(id, position, isBoss);
  }
  // A target that never moves or attacks, with that much health.
  static Monster AddDummy(engine::Vec2 position, float health = 10000, int id = kGloop, bool isBoss = false);
  // Gives the car a skill as the skill choice does.
  static void Choose(int skillId) { Car().AddSkill(&tarnwick::AllTabs().TbSkill.Get(skillId), true); }
  // A plain hit from nobody.
  static void Hurt(const tarnwick::Entity& victim, float damage);
  static float HealthLost(const tarnwick::Entity& entity) { return entity.GetMaxHP() - entity.GetHP(); }
  static float HealthLost(Monster monster) { return HealthLost(*monster->entity()); }

  // False if it has not come true in that time.
  bool RunUntil(const std::function<bool()>& condition, float seconds);

  tarnwick::Skirmish& Shown() { return *_skirmish; }
  static tarnwick::BattleWorld& World() { return tarnwick::CurrentBattle(); }
  static tarnwick::PlayerEntity& Car();
  static tarnwick::PlayerEntityObject& CarView() { return *World().GetPlayerEntityObject(); }
  // In the order in which they were given.
  static tarnwick::EquipEntityObject& Piece(int index = 0) {
    return *tarnwick::CarGenerate::Instance()->GetEquipEntityObjectsList().at(index);
  }

 private:
  std::shared_ptr<tarnwick::Skirmish> _skirmish;
};

}  // namespace test
