#pragma once

#include <span>

#include "data/item_data.h"
#include "engine/scene/scene_object.h"
#include "framework/prelude.h"

namespace tarnwick {

// What taking a reward does in every popup: grants the items, and flies the icons of each from the cell at
// the same index, as far as there are cells.
void GrantAndFly(const ItemCounts& items, std::span<const ObjectHandle> cells);

}  // namespace tarnwick
