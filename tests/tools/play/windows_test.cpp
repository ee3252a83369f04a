#include "engine/core/time.h"
#include "play/player/player.h"
#include "shell/game_test.h"

namespace test {
namespace {

using namespace engine;

class WindowsTest : public GameTest {
 protected:
  WindowsTest() { BootGame(); }

  // Runs the command, which must succeed, and says how many seconds of frames it took.
  double TimeOf(const std::string& command) {
    const double start = Time::UnscaledNow();
    const auto reply = player.Run(command);
    EXPECT_TRUE(reply.ok) << command << ": " << reply.json;
    return Time::UnscaledNow() - start;
  }

  play::Player player;
};

// The window itself does not fade in: only its card pops in.
TEST_F(WindowsTest, AWindowIsAtRestOnceWhatPopsInIsFullSized) {
  TimeOf("open EndlessPopView");
  EXPECT_EQ(At("EndlessPopView/SafeArea/UpInfo")->LocalScale(), Vec2(1));

  const ObjectHandle card = At("EndlessPopView/SafeArea");
  const ObjectHandle late = Spawn(R"({"size": 90, "Motion": {"kind": "PopIn", "seconds": 2}})", card);
  EXPECT_GE(TimeOf("until EndlessPopView"), 2);
  EXPECT_EQ(late->LocalScale(), Vec2(1));
}

TEST_F(WindowsTest, MotionThatLoopsForGoodOrStandsStillIsNoReasonToWait) {
  TimeOf("open EndlessPopView");
  const ObjectHandle card = At("EndlessPopView/SafeArea");
  Spawn(R"({"size": 90, "Motion": {"kind": "Spin"}})", card);
  Spawn(R"({"size": 90, "Motion": {"kind": "Bob", "seconds": 5}})", card);
  const ObjectHandle paused = Spawn(R"({"size": 90, "Motion": {"kind": "PopIn", "unscaled": false}})", card);
  Time::SetScale(0);
  Step();
  EXPECT_LT(TimeOf("until EndlessPopView"), 0.1);
  EXPECT_EQ(paused->LocalScale(), Vec2(0));
  Time::SetScale(1);
}

}  // namespace
}  // namespace test
