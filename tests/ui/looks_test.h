/*
 * Boots the game at one screen size and language per test and checks how it looks. The constructor
 * takes both from the test's parameter, then a test drives the game with text commands through Run
 * and calls Look at each state worth checking. Look sends its own commands through Run too, so a
 * refused audit or picture fails the test like any other command.
 */
#pragma once

#include <string>
#include <tuple>

#include "data/hubs/setting_hub.h"
#include "engine/core/application.h"
#include "play/player/player.h"
#include "shell/game_test.h"
#include "support/paths.h"

namespace test {

inline constexpr int kMostDrawCalls = 40;

struct Screen {
  // Goes into the test's name, where GoogleTest takes only letters, digits and underscores, and it
  // must differ from the other screens' names.
  const char* name;
  engine::Vec2 size;
  engine::Insets insets;
};

inline constexpr Screen kScreens[] = {{"phone", {540, 960}, {}},
                                      {"notched", {540, 1200}, {.top = 60, .bottom = 30}},
                                      {"tablet", {768, 1024}, {}}};

// The booted game on each kind of screen and in each language. INSTANTIATE_LOOKS makes those twelve tests.
class LooksTest : public GameTest, public testing::WithParamInterface<std::tuple<Screen, const char*>> {
 public:
  LooksTest() {
    const auto& [screen, language] = GetParam();
    // Size and insets are set before BootGame, so the boot already runs with them.
    engine::App().screenSize = screen.size;
    engine::App().screenInsets = screen.insets;
    BootGame();
    tarnwick::SettingHub::Ins().ChangeLanguage(language);
  }

  // A command of the scripted player, which must succeed. Gives its answer.
  std::string Run(const std::string& command) {
    const auto reply = _player.Run(command);
    // An EXPECT, so the test goes on after a refused command and can report later ones as well.
    EXPECT_TRUE(reply.ok) << command << ": " << reply.json;
    return reply.json;
  }
  // Audits what is shown, counts its draw calls and leaves its picture in shots/.
  void Look(const std::string& what) {
    const auto& [screen, language] = GetParam();
    Run("wait 1");
    Run("audit");
    // Look("shop") on the phone in Korean writes shots/shop-phone-Korean.png, so each look needs a
    // `what` of its own.
    Run(engine::Format("shot {0}/shots/{1}-{2}-{3}.png", BuildFolder().string(), what, screen.name,
                       language));
    const std::string stats = Run("stats");
    const std::string key = "\"draw_calls\":";
    // std::stoi stops at the first character after the number, so `"draw_calls":37,` reads as 37.
    EXPECT_LE(std::stoi(stats.substr(stats.find(key) + key.size())), kMostDrawCalls) << what;
  }

 private:
  play::Player _player;
};

}  // namespace test

// The lambda names each test after its parameters, such as notched_Korean.
#define INSTANTIATE_LOOKS(Suite)                                                                         \
  INSTANTIATE_TEST_SUITE_P(                                                                              \
      Slow, Suite,                                                                                       \
      testing::Combine(testing::ValuesIn(::test::kScreens),                                              \
                       testing::Values("English", "ChineseSimplified", "ChineseTraditional", "Korean")), \
      [](const auto& info) {                                                                             \
        return std::string(std::get<0>(info.param).name) + "_" + std::get<1>(info.param);                \
      })
