/*
 * Gives UI tests a spawned canvas with its own camera, and lets them touch and inspect it in
 * canvas units. Add spawns JSON under that canvas, Draw builds a frame and hands back its batch,
 * and the pointer calls add kMiddle to turn a point counted from the middle into a screen
 * position.
 */
#pragma once

#include "engine/input/pointer.h"
#include "engine/render/renderer.h"
#include "support/engine_test.h"

namespace test {

// A canvas on a screen of 1080 x 1920, so that a canvas unit is a pixel. Points count from the middle.
class CanvasTest : public EngineTest {
 public:
  static constexpr engine::Vec2 kMiddle{540, 960};

  engine::ObjectHandle Add(std::string_view json) { return Spawn(json, canvas); }
  static const engine::Batch& Draw() { return engine::Service<engine::Renderer>().BuildFrame().batch; }

  static std::string HitAt(engine::Vec2 point) {
    const engine::ObjectHandle hit = engine::ThePointer().HitAt(kMiddle + point);
    return hit ? hit->name : "nothing";
  }
  void Press(engine::Vec2 point) { Report(&engine::Pointer::Press, point); }
  void Move(engine::Vec2 point) { Report(&engine::Pointer::Move, point); }
  void Release(engine::Vec2 point) { Report(&engine::Pointer::Release, point); }
  void Tap(engine::Vec2 point) {
    Press(point);
    Release(point);
  }

  engine::ObjectHandle canvas = Spawn(R"({"layer": "UI", "/Camera": {"Camera": {}},
      "/Canvas": {"Canvas": {"camera": "../Camera"}, "CanvasScaler": {}}})")
                                    ->Find("Canvas");

 private:
  // A frame runs after each report, so Tap takes two frames and a test can check the outcome as
  // soon as the call returns. The point {40, 0} is reported as {580, 960}.
  void Report(void (engine::Pointer::*report)(engine::Vec2), engine::Vec2 point) {
    (engine::ThePointer().*report)(kMiddle + point);
    Step();
  }
};

MATCHER_P2(IsAt, x, y, "") {
  *result_listener << "which is " << arg.x << ", " << arg.y;
  return engine::Distance(arg, engine::Vec2(x, y)) < 0.05f;
}

}  // namespace test
