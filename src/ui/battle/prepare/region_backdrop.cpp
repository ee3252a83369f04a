#include "battle/world/game_world_manager.h"
#include "config/chapter_tables.h"
#include "engine/scene/fields.h"
#include "ui/framework/scenery_backdrop.h"

namespace tarnwick {
namespace {

// The backdrop of the run's own region.
class RegionBackdrop : public SceneryBackdrop {
 public:
  void OnWake() override {
    const GameWorldManager& run = GameWorldManager::Ins();
    ShowRegion(run.IsEndlessMode() ? run.GetLevelEndless().Path : run.GetChapter().Path);
  }
};

}  // namespace

REGISTER_COMPONENT(RegionBackdrop);

}  // namespace tarnwick
