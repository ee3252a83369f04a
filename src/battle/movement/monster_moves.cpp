/*
 * Walks a monster along x at half its table speed until the car is within its attack distance,
 * then sets the car as its target and switches it to Idle.
 */
#include "battle/movement/monster_moves.h"

#include "battle/entity/entity.h"
#include "battle/view/player_entity_object.h"
#include "battle/world/battle_world.h"
#include "battle/world/game_world_manager.h"

namespace tarnwick {

REGISTER_COMPONENT(LandMove);
REGISTER_COMPONENT(FlyMove);

void MonsterMove::Enter() {
  Distance = Role().entity()->GetAtk_dis();
  playerentity = CurrentBattle().GetPlayerEntityObject();
  MoveBase::Enter();
}

void MonsterMove::Tick() {
  constexpr float kPace = 0.5f;  // of the speed that the table gives
  if (!playerentity) return;
  SceneObject& body = Role().Host();
  body.Translate({Velocity() * kPace * Time::Delta(), 0});
  // Signed, not absolute: with a reach of 3 and the car at x 2, it stops below x 5.
  if (body.Position().x - playerentity->Host().Position().x >= Distance) return;
  Role().SetTarget(playerentity);
  Role().ChangeState(RoleStateType::Idle);
}

void FlyMove::Enter() {
  SetDirection({-1, 0});
  MonsterMove::Enter();
}

}  // namespace tarnwick
