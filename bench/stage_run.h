#pragma once

#include "engine/core/application.h"
#include "engine/platform/folders.h"
#include "engine/render/renderer.h"
#include "play/player/player.h"
#include "play/player/stage.h"

namespace bench {

// A run of the engine on the scripted player's empty stage.
class StageRun {
 public:
  static constexpr engine::Vec2 kScreen{540, 960};

  StageRun() {
    engine::App().screenSize = kScreen;
    engine::UseContentIn(engine::ShareFolder());
    play::OpenStage();
  }

  // All of a frame but rasterising it.
  const engine::Frame& Step() {
    _runtime.Step(1.f / play::Player::kFramesPerSecond);
    return engine::Service<engine::Renderer>().BuildFrame();
  }

 private:
  engine::Runtime _runtime;
};

}  // namespace bench
