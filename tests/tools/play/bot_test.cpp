/*
 * Plays whole chapters with the bot command and judges them by the JSON replies: the state must
 * survive a relaunch, and four chapters must finish every guide on each screen of kScreens.
 */
#include <nlohmann/json.hpp>

#include "shell/settings.h"
#include "ui/battle/guide/guide_tour.h"
#include "ui/looks_test.h"

namespace test {
namespace {

using namespace tarnwick;

// A fresh install, guides and all.
class BotTest : public GameTest {
 public:
  // Runs before a test calls BootGame, so the game already starts with its guides on.
  BotTest() { Settings::Get().guide = true; }

  static nlohmann::json Run(const std::string& command) {
    const auto reply = play::Player().Run(command);
    EXPECT_TRUE(reply.ok) << command << ": " << reply.json;
    return nlohmann::json::parse(reply.json);
  }
};

using SlowBot = BotTest;

TEST_F(SlowBot, WhatTwoChaptersEarnedIsThereAtTheNextStart) {
  BootGame();
  EXPECT_EQ(Run("bot 2")["passed"], 2);
  const nlohmann::json before = Run("state");
  EXPECT_EQ(before["level"], 3);

  Relaunch();
  BootGame();
  // The whole state is compared, not just the level, so anything in it that was not saved shows up
  // here.
  EXPECT_EQ(Run("state"), before);
}

class BotOnEachScreen : public BotTest, public testing::WithParamInterface<Screen> {};

TEST_P(BotOnEachScreen, FourChaptersFinishEveryGuide) {
  App().screenSize = GetParam().size;
  App().screenInsets = GetParam().insets;
  BootGame();
  EXPECT_EQ(Run("bot 4")["passed"], 4);
  EXPECT_EQ(GuideTour::UnfinishedGuides(), std::vector<int>());
}

INSTANTIATE_TEST_SUITE_P(Slow, BotOnEachScreen, testing::ValuesIn(kScreens),
                         [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace test
