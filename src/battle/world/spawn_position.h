#pragma once

#include "config/monster_tables.h"
#include "engine/scene/scene_object.h"
#include "framework/prelude.h"

namespace tarnwick {

class MonsterEntityObject;

// Where a new monster appears: beyond the right edge of the play area, clear of the others if a few tries
// find such a place, else as far from them as those tries got. Once the boss is out, reinforcements start
// closer.
Vec2 GetInitPos(const MonsterEntityObject& monsterEntityObject, const cfg::monster::Monster& monsterCfg);

}  // namespace tarnwick
