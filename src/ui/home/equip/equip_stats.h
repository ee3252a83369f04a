#pragma once

#include <string>
#include <vector>

#include "config/weapon_tables.h"

namespace tarnwick {

// One line of a piece's stats, ready to show.
struct EquipStat {
  int nameID;
  std::string info;
  std::string icon;  // in the atlas ItemIcon
};

// The stats that a piece has. Given its next level, each number is followed by what it would gain.
std::vector<EquipStat> ListEquipStats(const cfg::weapon::Weapon& piece, const cfg::weapon::Weapon* next);

}  // namespace tarnwick
