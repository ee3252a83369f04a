#pragma once

#include "config/weapon_tables.h"
#include "shell/res_manager.h"

namespace tarnwick {

inline int MergeLevelOf(const cfg::weaponmerge::WeaponMerge& row) { return row.ID % 10; }

// The piece as it lies on the grid, tile and all.
inline SpritePtr LoadPieceSprite(const cfg::weaponmerge::WeaponMerge& row) {
  return ResManager::Ins().LoadSprite("Atlas/WeaponAtlas", std::to_string(row.ID));
}

}  // namespace tarnwick
