/*
 * Exercises the debug options at home and in a fight. At home one test goes through the panel
 * itself, with F12 and pointer clicks, while the others call the options directly and check the
 * save, the scene or the log. In a fight the options are called directly, and the test then runs
 * frames until the world or the settlement screen shows the result.
 */
#include "shell/debug/debug_options.h"

#include "battle/battle_test.h"
#include "data/hubs/level_hub.h"
#include "data/hubs/user_hub.h"
#include "engine/core/application.h"
#include "engine/input/pointer.h"
#include "engine/platform/debug_panel.h"
#include "engine/render/camera.h"
#include "engine/scene/scene.h"
#include "shell/game_test.h"
#include "shell/settings.h"
#include "ui/framework/ui_manager.h"

namespace tarnwick {
namespace {

DebugOptions& Options() { return DebugOptions::Instance(); }

class DebugAtHome : public test::GameTest {
 protected:
  DebugAtHome() { BootGame(); }

  void Click(std::string_view name) {
    const auto options = Options().List();
    // The panel lays its entries out by their index in this list, so a name is turned into a place
    // by its position. A name that is not in the list would give the size of the list.
    const size_t index = std::ranges::find(options, name, &DebugOption::name) - options.begin();
    const ObjectHandle panel = At("DebugConsole/Panel");
    const Vec2 world = panel->ToWorld(panel->Get<DebugPanel>()->PlaceOf(index));
    // The place is local to the panel. It goes to world space, then through the UI camera to the
    // screen, where the pointer works.
    const Vec2 point = UIManager::Ins().UICamera()->WorldToScreen(world);
    ThePointer().Press(point);
    ThePointer().Release(point);
    Step(3);
  }
};

TEST_F(DebugAtHome, ThePanelOpensOnlyWhenAllowedAndWorks) {
  App().keyPressed("F12");
  // The console is not allowed yet, so the first F12 has no effect.
  EXPECT_FALSE(CurrentScene().Find("DebugConsole"));
  Settings::Get().debugConsole = true;
  App().keyPressed("F12");
  Step(2);

  const int diamonds = UserHub::Ins().GetDiamondNum();
  Click("ItemId");
  // The click on ItemId comes first, so that these keys go to its input.
  for (const char* key : {"2", "Return"}) {
    App().keyPressed(key);
    Step();
  }
  // The options meant for a fight are clicked as well. With no fight on they must do no harm, and
  // the record of chapter 1 stays at 0.
  for (const char* option : {"AddFrag", "PassChapter", "PassLevel", "PassChapterLevel", "PassLastChapter",
                             "PassLevelFail", "OpenAttr", "AddDiamond", "LogDisplay"}) {
    Click(option);
  }
  EXPECT_EQ(UserHub::Ins().GetDiamondNum(), diamonds + 100);
  EXPECT_EQ(LevelHub::Ins().GetHighWave(1), 0);
  EXPECT_THAT(LogLines(), testing::Contains(testing::EndsWith("当前屏幕分辨率: 1080 x 1920")));
  App().keyPressed("F12");
  EXPECT_FALSE(CurrentScene().Find("DebugConsole"));
}

TEST_F(DebugAtHome, QuittingSavesWhatWaitsButDeleteSavesNothing) {
  const int coins = UserHub::Ins().GetCoinNum();
  UserHub::Ins().AddCoinNum(7);
  // Relaunch requests a quit first, and that is what writes the coins that were still waiting to
  // be saved.
  Relaunch();
  BootGame();
  EXPECT_EQ(UserHub::Ins().GetCoinNum(), coins + 7);

  UserHub::Ins().AddCoinNum(7);
  Options().Delete();
  EXPECT_TRUE(App().HasQuit());
  Relaunch();
  BootGame();
  // Not 14 more, which a save on quitting would give, nor the 7 more that were saved before: the
  // old save is gone and the player starts again.
  EXPECT_EQ(UserHub::Ins().GetCoinNum(), coins);
}

TEST_F(DebugAtHome, OffersAFreshSkillChoiceEachTime) {
  EnterBattle(1);
  Options().OpenAttr();
  Step(2);
  const ObjectHandle first = At("BattleChooseView");
  Options().OpenAttr();
  Step(2);
  EXPECT_NE(At("BattleChooseView"), first);
}

class DebugInBattle : public test::BattleTest {
 protected:
  DebugInBattle() { Fight({.chapter = 4}); }

  static GameWorldManager& Worlds() { return GameWorldManager::Ins(); }
};

TEST_F(DebugInBattle, WinsANodeAndSkipsToTheLast) {
  Options().PassLevel();
  // This RunUntil returns whether the condition came to hold, unlike the one in GameTest, which
  // throws.
  EXPECT_TRUE(RunUntil([] { return Worlds().GetLevelNode() == 2; }, 10));
  EXPECT_FALSE(World().IsClearance());
  NextNode();
  Options().PassLastChapter();
  EXPECT_TRUE(RunUntil([] { return World().IsClearance(); }, 10));
  // Checked in the frame in which the world is cleared, before any settlement is shown.
  EXPECT_EQ(Shown().settlements, 0);
}

TEST_F(DebugInBattle, WinsTheChapterAndGrantsDiamonds) {
  const int diamonds = UserHub::Ins().GetDiamondNum();
  Options().AddDiamond();
  EXPECT_EQ(UserHub::Ins().GetDiamondNum(), diamonds + 100000);
  Options().PassChapterLevel();
  // The record is written at once, before a frame has run. The settlement takes some frames more.
  EXPECT_EQ(LevelHub::Ins().GetHighWave(4), 10);
  EXPECT_TRUE(RunUntil([&] { return Shown().settlements == 1; }, 10));
  EXPECT_TRUE(Worlds().GetVectory());
}

TEST_F(DebugInBattle, Loses) {
  Options().PassLevelFail();
  EXPECT_TRUE(RunUntil([&] { return Shown().settlements == 1; }, 10));
  EXPECT_FALSE(Worlds().GetVectory());
}

}  // namespace
}  // namespace tarnwick
