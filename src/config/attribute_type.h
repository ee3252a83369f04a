#pragma once

#include <cstdint>
#include <string>

namespace cfg::attributetype {

// The stats that skills and upgrades change. Those that end in "add" take percentages of the base value.
enum name : std::int32_t {
  hp = 1,
  hp_add,
  atk,
  atk_add,
  range,
  range_add,
  cd,
  cdtime_add,
  crit_ratio,
  crit,
  bullet_line,
  bullet_num,
  bullet_radius_add,
  bullet_chain,
  bullet_jump,
  bullet_speed,
  bullet_speed_add,
  Shield_num_add,
  Regeneration_num_add,
  boomrange,
  boomrange_add,
  bullet_cross,
  atk_phy_add,
  atk_ele_add,
  atk_boss_add,
  car_skill_atk,
  car_skill_oil
};

std::string ToText(name type);

}  // namespace cfg::attributetype
