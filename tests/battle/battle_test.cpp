#include "battle/battle_test.h"

#include "battle/ai/btree_component.h"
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
  const Monster dummy = AddMonster(id, position, isBoss);
  dummy->getBTreeComponent()->SetStart(false);
  dummy->Host().Require("Physics2D")->layer = LayerNamed("Monster");  // as its entrance would have done
  dummy->GetMonsterEntity()->InitEntityData(1, health / static_cast<float>(dummy->Row().Hp));
  return dummy;
}

void BattleTest::Hurt(const Entity& victim, float damage) {
  DamageMng::HandleDamge({.uBeatenEntityID = victim.GetId(), .demageValue = damage});
}

bool BattleTest::RunUntil(const std::function<bool()>& condition, float seconds) {
  for (float time = 0; time < seconds && !condition(); time += kFrame) Step();
  return condition();
}

PlayerEntity& BattleTest::Car() {
  if (!World().GetPlayerEntity()) throw std::logic_error("no node is running");
  return *World().GetPlayerEntity();
}

}  // namespace test
