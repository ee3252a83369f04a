#pragma once

#include <string>

#include "data/hubs/level_hub.h"
#include "data/hubs/user_hub.h"
#include "engine/input/pointer.h"
#include "engine/ui/canvas.h"
#include "play/player/paths.h"
#include "play/player/player.h"
#include "shell/game_test.h"
#include "shell/time_manager.h"
#include "ui/framework/qb_button.h"
#include "ui/framework/ui_manager.h"

namespace test {

// The home screen of a player who has passed three chapters, which opens the equipment tab and the garage.
// Five slots are open, four are filled, and two pieces are in reserve.
class WorkshopTest : public GameTest {
 public:
  WorkshopTest() {
    BootGame();
    for (int level = 1; level <= 3; ++level) tarnwick::LevelHub::Ins().SetPassNode(level, 3);
  }

  // A command of the scripted player, which must succeed.
  void Play(const std::string& command) {
    const auto reply = _player.Run(command);
    EXPECT_TRUE(reply.ok) << command << ": " << reply.json;
  }
  void OpenTab(const std::string& tab) { Play("tap MainView/SafeArea/DownInfo/Menu/" + tab); }
  // Taps, and waits for whatever opens or closes.
  void Press(const std::string& path) {
    Play("tap " + path);
    RunFor(0.4f);
  }
  // Two taps on one spot of the screen, whatever the first has put there.
  void DoubleTap(const std::string& path) {
    const engine::Vec2 spot = engine::ScreenRectOf(*play::RequirePath(path)).Center();
    for (int tap = 0; tap < 2; ++tap) {
      engine::ThePointer().Press(spot);
      Step();
      engine::ThePointer().Release(spot);
      Step();
    }
  }
  void PassMidnight(int days = 1) {
    engine::Service<engine::WallClock>().Advance(engine::TimeSpan::FromDays(days));
    tarnwick::TimeManager::Ins().RefreshDailyState();
    Step();
  }
  void Expect(const std::string& path, const std::string& text) { Play("expect " + path + " " + text); }
  void Reboot() {
    Relaunch();
    BootGame();
  }

  template <class T>
  static bool IsShown() {
    return static_cast<bool>(tarnwick::UIManager::Ins().GetWindow<T>());
  }
  static bool IsOn(const std::string& path) { return static_cast<bool>(play::FindPath(path)); }
  static bool IsLocked(const std::string& path) {
    return play::RequirePath(path)->Get<tarnwick::QbButton>()->IsLocked();
  }
  static tarnwick::UserHub& User() { return tarnwick::UserHub::Ins(); }

 private:
  play::Player _player;
};

}  // namespace test
