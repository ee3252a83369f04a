#include <span>

#include "config/attribute_type.h"
#include "config/quality.h"

namespace cfg {
namespace {

// The name of a value of an enumeration that counts from 1, or its number when it has none.
std::string NameOrNumber(int value, std::span<const char* const> names) {
  return value >= 1 && value <= std::ssize(names) ? names[value - 1] : std::to_string(value);
}

}  // namespace

std::string item::ToText(EQuality quality) {
  static constexpr const char* kNames[] = {"WHITE",  "GREEN", "BLUE",     "PURPLE",
                                           "ORANGE", "GOLD",  "DARKGOLD", "RED"};
  static_assert(std::size(kNames) == RED);
  return NameOrNumber(quality, kNames);
}

std::string attributetype::ToText(name type) {
  // clang-format off
  static constexpr const char* kNames[] = {
      "hp", "hp_add", "atk", "atk_add", "range", "range_add", "cd", "cdtime_add", "crit_ratio", "crit",
      "bullet_line", "bullet_num", "bullet_radius_add", "bullet_chain", "bullet_jump", "bullet_speed",
      "bullet_speed_add", "Shield_num_add", "Regeneration_num_add", "boomrange", "boomrange_add",
      "bullet_cross", "atk_phy_add", "atk_ele_add", "atk_boss_add", "car_skill_atk", "car_skill_oil"};
  // clang-format on
  static_assert(std::size(kNames) == car_skill_oil);
  return NameOrNumber(type, kNames);
}

}  // namespace cfg
