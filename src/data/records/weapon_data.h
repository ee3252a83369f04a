#pragma once

#include "data/db/base_db.h"

namespace tarnwick {

// Records for a weapon's own state. Pieces take their stats from the tables, so these have no key and are not
// saved.
class WeaponData : public BaseDB {};

class GameWeaponData : public BaseDB {
 public:
  float fireRate = 0.1f;
  float attackRange = 100;
};

}  // namespace tarnwick
