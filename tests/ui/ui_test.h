#pragma once

#include "data/hub_test.h"
#include "engine/input/pointer.h"
#include "engine/ui/canvas.h"
#include "ui/framework/ui_manager.h"

namespace test {

// A new player's game with the window manager and no window yet.
class UiTest : public HubTest {
 public:
  UiTest() { engine::Modules().Create<tarnwick::UIManager>(); }

  static tarnwick::UIManager& Ui() { return tarnwick::UIManager::Ins(); }

  // A real press and release on the middle of an object, whatever lies over it.
  void Tap(engine::ObjectHandle object) {
    const engine::Vec2 point = engine::ScreenRectOf(*object).Center();
    engine::ThePointer().Press(point);
    Step();
    engine::ThePointer().Release(point);
    Step();
  }

  bool WasLogged(std::string_view line) const {
    return std::ranges::find(LogLines(), line) != LogLines().end();
  }
};

}  // namespace test
