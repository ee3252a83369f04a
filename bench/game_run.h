#pragma once

#include <initializer_list>
#include <string_view>

#include "engine/core/runtime.h"
#include "engine/platform/folders.h"
#include "play/player/player.h"

namespace bench {

// The whole game on a new save, with seeded chance and a clock that moves with the frames. It is not started
// yet, so that a benchmark can first set up what watches it.
class GameRun {
 public:
  static constexpr engine::Vec2 kScreen{540, 960};

  GameRun();

  // Throws if a command fails.
  void Play(std::initializer_list<std::string_view> commands);

  play::Player player;

 private:
  engine::TemporaryFolder _save;
  engine::Runtime _runtime;
};

}  // namespace bench
