/*
 * Starts, steps and restarts the game for the tests built on GameTest. Scene changes are sent as
 * events and then awaited through RunUntil, which steps frame by frame until the loading window is
 * gone. Objects are found by path and tapped through the pointer, as a player would do it.
 */
#include "shell/game_test.h"

#include "engine/core/application.h"
#include "engine/core/random.h"
#include "engine/input/pointer.h"
#include "engine/scene/scene.h"
#include "engine/ui/canvas.h"
#include "engine/ui/text.h"
#include "shell/game.h"
#include "shell/game_manager.h"
#include "shell/settings.h"
#include "ui/framework/popups/loading_view.h"
#include "ui/framework/ui_manager.h"

namespace test {

using namespace tarnwick;

void GameTest::SetSurroundings(DateTime now) {
  Service<WallClock>().Set(now);
  Random::Seed(1);
  Settings::Get().guide = false;
}

void GameTest::BootGame() {
  StartGame();
  AwaitScene();
}

void GameTest::Relaunch() {
  // Read before the restart and set again after it, so that the next run goes on from the same
  // moment and not from the fixture's first morning.
  const DateTime now = DateTime::Now();
  App().RequestQuit();
  Restart();
  SetSurroundings(now);
}

void GameTest::EnterBattle(int level, GameMode mode) {
  SceneEventDefine::ChangeToBattleScene::SendEventMessage(level, mode);
  AwaitScene();
}

void GameTest::GoHome() {
  SceneEventDefine::ChangeToHomeScene::SendEventMessage();
  AwaitScene();
}

void GameTest::AwaitScene() {
  // Exists is asked first, because the windows can be looked up only once the game's managers are
  // there.
  RunUntil([] { return GameManager::Exists() && !UIManager::Ins().GetWindow<LoadingViewController>(); });
}

void GameTest::RunUntil(const std::function<bool()>& condition, float seconds) {
  // The condition is checked before each step, so one that already holds costs no frame.
  for (; !condition(); seconds -= kFrame) {
    if (App().HasQuit()) throw std::runtime_error("the game has quit: " + App().Failure());
    if (seconds <= 0) throw std::runtime_error("waited in vain");
    Step();
  }
}

ObjectHandle GameTest::At(std::string_view path) const {
  const size_t slash = path.find('/');
  // Without a slash, the position is npos and substr takes the whole path.
  const ObjectHandle first = CurrentScene().Find(path.substr(0, slash));
  if (!first) throw std::runtime_error("there is no " + std::string(path));
  return slash == path.npos ? first : first->Require(path.substr(slash + 1));
}

std::string GameTest::TextAt(std::string_view path) const {
  return At(path)->GetInChildren<Text>()->GetText();
}

void GameTest::Tap(std::string_view path) { Tap(*At(path)); }

void GameTest::Tap(const SceneObject& object) {
  const Vec2 point = ScreenRectOf(object).Center();
  ThePointer().Press(point);
  // Press and release fall into different frames, and the last step lets the game act on the
  // release.
  Step();
  ThePointer().Release(point);
  Step();
}

}  // namespace test
