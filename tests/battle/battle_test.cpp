/*
 * Starts and steps the fights that the battle tests share. Fight must come first, as NextNode goes
 * on with the run that it keeps.
 */
#include "battle/battle_test.h"

#include "battle/entity/damage_mng.h"

namespace test {

using namespace tarnwick;

void BattleTest::Fight(const SkirmishSetup& setup) {
  _skirmish = Skirmish::Begin(setup);
  RunFor(Skirmish::kStartSeconds);
}

void BattleTest::NextNode() {
  _skirmish->StartNode();
  RunFor(Skirmish::kStartSeconds);
}

BattleTest::Monster BattleTest::AddDummy(Vec2 position, float health, int id, bool isBoss) {
  return Skirmish::AddDummy(id, position, health, isBoss);
}

void BattleTest::Hurt(const Entity& victim, float damage) {
  DamageMng::HandleDamge({.uBeatenEntityID = victim.GetId(), .demageValue = damage});
}

bool BattleTest::RunUntil(const std::function<bool()>& condition, float seconds) {
  // The condition is asked before each step, so one that already holds costs no frame, and once
  // more for the result, so asking must not change it.
  for (float time = 0; time < seconds && !condition(); time += kFrame) Step();
  return condition();
}

PlayerEntity& BattleTest::Car() {
  if (!World().GetPlayerEntity()) throw std::logic_error("no node is running");
  return *World().GetPlayerEntity();
}

}  // namespace test
