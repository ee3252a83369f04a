/*
 * Heals the car, then adds monsters of random kinds until the battle's list has the wanted length.
 * Called before each frame, it replaces only those that have left the list.
 */
#include "bench/busy_fight.h"

#include <array>

#include "battle/entity/monster_entity.h"
#include "battle/entity/player_entity.h"
#include "battle/view/monster_entity_object.h"
#include "battle/world/battle_world.h"
#include "battle/world/game_world_manager.h"
#include "engine/core/random.h"
#include "skirmish/skirmish.h"

namespace bench {

using namespace tarnwick;

void TopUpCrowd(int monsters, float healthFactor) {
  // 11 stands here twice, so it is drawn twice as often as each other kind.
  constexpr std::array kCrowd = {11, 11, 12, 13, 14};
  CurrentBattle().GetPlayerEntity()->RestoreHP();
  while (std::ssize(CurrentBattle().GetMonsterList()) < monsters) {
    const auto monster = Skirmish::AddMonster(kCrowd[Random::Range(0, std::ssize(kCrowd))]);
    monster->Host().SetPosition({Random::Range(4.f, 12.f), monster->Host().Position().y});
    monster->GetMonsterEntity()->InitEntityData(0.1f, healthFactor);
  }
}

}  // namespace bench
