#include "data/records/level_progress_data.h"

namespace tarnwick {

void LevelProgressData::SaveChangeProperty() {
  // TODO(join): return here when the GameWorldManager exists and IsEndlessMode().
  OnChangeProperty();
}

}  // namespace tarnwick
