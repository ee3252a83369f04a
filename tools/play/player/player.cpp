/*
 * Runs text commands against the game and moves its simulated time on. Run hands a line to
 * Dispatch, which looks the command up in the registry, and turns a standard exception into a JSON
 * answer, so that a failing command does not end a script. The waiting methods come down to Step,
 * which advances one fixed frame at a time.
 */
#include "play/player/player.h"

#include <ctime>
#include <istream>
#include <ostream>

#include "engine/core/application.h"
#include "engine/core/date_time.h"
#include "engine/render/renderer.h"
#include "play/player/command.h"

namespace play {
namespace {

using namespace engine;

constexpr float kFrame = 1.f / Player::kFramesPerSecond;

double ThreadMilliseconds() {
  timespec time{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &time);
  return time.tv_sec * 1e3 + time.tv_nsec / 1e6;
}

void RequireRunning() {
  if (App().HasQuit()) Fail("the game has quit{}{}", App().Failure().empty() ? "" : ": ", App().Failure());
}

void Dispatch(Player& player, std::string_view line, Answer& answer) {
  Arguments arguments(line);
  const std::string name = arguments.Word();
  const Command* command = Registry<Command>::Find(name);
  if (!command) Fail("there is no command \"{}\"; try help", name);
  try {
    command->run(player, arguments, answer);
    // Checked after the run, since it is the command that takes its words off the arguments.
    if (!arguments.IsEmpty()) throw UsageError('"' + arguments.Rest() + "\" is left over");
  } catch (const UsageError& error) {
    Fail("{}; usage: {} {}", error.what(), name, command->usage);
  }
}

}  // namespace

Player::Reply Player::Run(std::string_view line) {
  Answer answer = {{"ok", true}};
  try {
    Dispatch(*this, line, answer);
  } catch (const std::exception& error) {
    answer["ok"] = false;
    answer["error"] = error.what();
  }
  // Bytes that are not valid UTF-8 are replaced, since dump would otherwise throw here, outside
  // the try.
  return {answer["ok"], answer.dump(-1, ' ', false, Answer::error_handler_t::replace)};
}

bool Player::RunScript(std::istream& script, std::ostream& answers) {
  bool allOk = true;
  for (std::string line; std::getline(script, line);) {
    const size_t start = line.find_first_not_of(" \t\r");
    if (start == line.npos || line[start] == '#') continue;
    const Reply reply = Run(line);
    answers << reply.json << std::endl;
    allOk &= reply.ok;
  }
  return allOk;
}

void Player::Step(int frames) {
  for (int i = 0; i < frames; ++i) {
    RequireRunning();
    if (App().IsPaused()) {
      Service<WallClock>().Advance(TimeSpan::FromSeconds(1.0 / kFramesPerSecond));
      App().idling();
      continue;
    }
    if (!_buildsFrames) {
      Runtime::Current().Step(kFrame);
      continue;
    }
    const double start = ThreadMilliseconds();
    Runtime::Current().Step(kFrame);
    Service<Renderer>().BuildFrame();
    _frameTimes.push_back(static_cast<float>(ThreadMilliseconds() - start));
  }
}

void Player::Wait(double seconds) { Step(ToInt(std::round(seconds * kFramesPerSecond))); }

bool Player::WaitUntil(const std::function<bool()>& condition, double seconds) {
  // The condition is tested before each frame and once more after the last: half a second allows
  // 30 frames and 31 tests, zero seconds a single test.
  for (int left = ToInt(seconds * kFramesPerSecond); !condition(); --left) {
    if (left <= 0) return false;
    Step();
  }
  return true;
}

std::vector<float> Player::TakeFrameTimes() {
  // Nothing is recorded until this is set, so the first call gives an empty list and only starts
  // the measuring.
  _buildsFrames = true;
  return std::exchange(_frameTimes, {});
}

}  // namespace play
