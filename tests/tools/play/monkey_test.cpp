/*
 * Checks what the monkey command reports in its JSON: an error that the game logs during play, and
 * a screen that no touch can leave.
 */
#include "data/hubs/user_hub.h"
#include "engine/core/application.h"
#include "play/player/player.h"
#include "shell/game_test.h"

namespace tarnwick {
namespace {

using testing::HasSubstr;

class SlowMonkeyTest : public test::GameTest {
 protected:
  SlowMonkeyTest() { BootGame(); }

  static std::string Play(std::string_view line) { return play::Player().Run(line).json; }
};

TEST_F(SlowMonkeyTest, FailsWhenTheWalletIsOverdrawn) {
  // The overdraft hangs on the pause event, so it comes only if the monkey's play pauses or
  // resumes the app.
  App().pauseChanged.Add({this, [](bool) { UserHub::Ins().SubDiamondNum(INT_MAX); }});
  EXPECT_THAT(Play("monkey 1000"), HasSubstr("the game logged: spent"));
  EXPECT_FALSE(TakeErrors().empty());
}

TEST_F(SlowMonkeyTest, FindsItsWayOutOfAWindowUnlessItHasNone) {
  Play("open LoginView");
  EXPECT_THAT(Play("monkey 1"), HasSubstr(R"("ok":true)"));
  // A picture this large covers the main view and has no button to close it.
  Spawn(R"({"size": 9000, "Image": {}})", At("MainView"));
  Step();
  EXPECT_THAT(Play("monkey 1"), HasSubstr("no touch leads home"));
}

}  // namespace
}  // namespace tarnwick
