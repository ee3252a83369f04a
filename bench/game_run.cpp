/*
 * Makes each run repeatable by setting the clock, the seed, the folders and the screen before the
 * game starts. Play then runs commands in order and throws at the first failure, so later ones
 * never run.
 */
#include "bench/game_run.h"

#include "engine/core/application.h"
#include "engine/core/date_time.h"
#include "engine/core/random.h"

namespace bench {

using namespace engine;

GameRun::GameRun() {
  Service<WallClock>().Set({2027, 1, 4, 9});
  Random::Seed(1);
  App().dataFolder = App().configFolder = _save.Path();
  App().screenSize = kScreen;
  UseContentIn(ShareFolder());
}

void GameRun::Play(std::initializer_list<std::string_view> commands) {
  for (const std::string_view command : commands) {
    const auto reply = player.Run(command);
    if (!reply.ok) throw std::runtime_error(fmt::format("{}: {}", command, reply.json));
  }
}

}  // namespace bench
