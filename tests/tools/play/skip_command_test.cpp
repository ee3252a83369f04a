#include "play/player/player.h"
#include "shell/game_test.h"

namespace test {
namespace {

using SkipCommandTest = GameTest;

// The levels tab is made at home and kept until a battle, so passing chapters without one must not leave it
// on the chapter it was first shown.
TEST_F(SkipCommandTest, HomeShowsTheChapterThatASkipReaches) {
  BootGame();
  play::Player player;
  for (const char* line : {"skip 3", "home", "until LevelView"}) EXPECT_TRUE(player.Run(line).ok) << line;
  EXPECT_EQ(TextAt("LevelView/SafeArea/UpInfo/LevelName"), "4. Candle Hill");
}

}  // namespace
}  // namespace test
