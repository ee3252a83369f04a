#pragma once

#include <cstdint>
#include <string>

namespace cfg::item {

// How rare an item, a piece or a skill is. A table may hold numbers that have no name here.
enum EQuality : std::int32_t { WHITE = 1, GREEN, BLUE, PURPLE, ORANGE, GOLD, DARKGOLD, RED };

std::string ToText(EQuality quality);

}  // namespace cfg::item
