#include "data/db/small_disk.h"

#include <fmt/ranges.h>

#include "data/hubs/equip_hub.h"
#include "data/hubs/level_hub.h"
#include "data/hubs/task_hub.h"
#include "play/player/player.h"
#include "shell/game_test.h"

namespace tarnwick {
namespace {

using SmallDiskGameTest = test::GameTest;

// What the player sees of their progress, and what the hubs keep of it.
std::string Progress() {
  const auto state = play::Player().Run("state");
  EXPECT_TRUE(state.ok) << state.json;
  return fmt::format("{} passed {}, main task {}, pieces {}", state.json,
                     LevelHub::Ins().LevelData().PassNodeNum(), TaskHub::Ins().GetCurrMainTaskID(),
                     EquipHub::Ins().EquipPackData().AllEquipDic().Keys());
}

// Two chapters write far more than the disk holds, so the save's log must be moved into it and cut back as
// the game goes.
TEST_F(SmallDiskGameTest, TwoChaptersOnThreeMegabytesKeepAllThatWasPlayed) {
  test::SmallDisk disk(DataFolder(), "3m");
  if (!disk.IsMounted()) GTEST_SKIP() << disk.Reason();
  BootGame();
  const auto played = play::Player().Run("bot 2");
  ASSERT_TRUE(played.ok) << played.json;
  const std::string before = Progress();
  Relaunch();
  BootGame();
  EXPECT_EQ(Progress(), before);
  const auto aboutTheSave = std::ranges::count_if(LogLines(), [](const std::string& line) {
    return line.find("save") != std::string::npos || line.find("disk") != std::string::npos;
  });
  EXPECT_LE(aboutTheSave, 2);
}

}  // namespace
}  // namespace tarnwick
