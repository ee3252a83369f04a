#pragma once

#include <functional>
#include <string_view>

#include "engine/core/date_time.h"
#include "framework/enums.h"
#include "support/engine_test.h"

namespace test {

// The whole game, from its first scene, with seeded chance and a clock that starts on a Monday morning and
// moves only with the frames. The guide is off unless a test switches it on in the Settings.
class GameTest : public EngineTest {
 public:
  GameTest() { SetSurroundings({2027, 1, 4, 9}); }

  // Runs until the first windows are uncovered.
  void BootGame();
  // Quits and prepares another run on the same save, which is not yet booted.
  void Relaunch();
  void EnterBattle(int level, tarnwick::GameMode mode = tarnwick::GameMode::Battle);
  void GoHome();

  // Throws if the condition does not come to hold.
  void RunUntil(const std::function<bool()>& condition, float seconds = 10);
  // The first step of a path is the name of any active object, such as a view's. Throws if there is none.
  engine::ObjectHandle At(std::string_view path) const;
  std::string TextAt(std::string_view path) const;
  // A real press and release on the object's middle.
  void Tap(std::string_view path);
  void Tap(const engine::SceneObject& object);

 private:
  void SetSurroundings(engine::DateTime now);
  void AwaitScene();
};

}  // namespace test
