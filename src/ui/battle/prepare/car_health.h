#pragma once

#include <span>

#include "battle/grid/grid.h"

namespace tarnwick {

// The full health of the car that is driven, with its upgrades, its stars' skills and these pieces.
float CarHealthWith(std::span<const PlacedEquip> pieces);

}  // namespace tarnwick
