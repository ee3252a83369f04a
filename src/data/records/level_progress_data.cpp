/*
 * Queues the run's progress for saving, unless a world exists and is in endless mode.
 */
#include "data/records/level_progress_data.h"

#include "battle/world/game_world_manager.h"

namespace tarnwick {

void LevelProgressData::SaveChangeProperty() {
  if (GameWorldManager::Exists() && GameWorldManager::Ins().IsEndlessMode()) return;
  OnChangeProperty();
}

}  // namespace tarnwick
