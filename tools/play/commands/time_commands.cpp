/*
 * Script commands that let time pass, move the wall clock and send the application to the
 * background and back. Wait runs the game for the given seconds, whereas Clock shifts the date
 * without playing the time between.
 */
#include "engine/core/application.h"
#include "engine/core/date_time.h"
#include "play/player/command.h"

namespace play {
namespace {

using namespace engine;

void Wait(Player& player, Arguments& arguments, Answer&) {
  const double seconds = arguments.Number();
  if (seconds < 0) throw UsageError("time does not run backwards");
  player.Wait(seconds);
}

void Clock(Player&, Arguments& arguments, Answer&) {
  // Unlike a wait, this takes negative seconds too, which put the clock back.
  Service<WallClock>().Advance(TimeSpan::FromSeconds(arguments.Number()));
}

void Background(Player&, Arguments&, Answer&) {
  App().focusChanged(false);
  App().SetPaused(true);
}

void Foreground(Player&, Arguments&, Answer&) {
  // Undoes Background in reverse order, so focus is reported lost before the pause and regained
  // after it.
  App().SetPaused(false);
  App().focusChanged(true);
}

PLAY_COMMAND("wait", "SECONDS", Wait);
PLAY_COMMAND("clock", "SECONDS", Clock);
PLAY_COMMAND("background", "", Background);
PLAY_COMMAND("foreground", "", Foreground);

}  // namespace
}  // namespace play
