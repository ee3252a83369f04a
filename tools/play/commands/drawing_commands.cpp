/*
 * Script commands that write the screen as a PNG and measure what a frame costs. The frame that is
 * built for the counts is also captured, and it comes after the times are taken, so it has no part
 * in them.
 */
#include "engine/core/application.h"
#include "engine/platform/offscreen_display.h"
#include "engine/render/renderer.h"
#include "engine/scene/scene.h"
#include "play/player/command.h"

namespace play {
namespace {

using namespace engine;

double Percentile(const std::vector<float>& sorted, size_t percent) {
  // Rounds the position down and the time to three decimals: of 10 times, percent 50 takes index 9
  // * 50 / 100 = 4 and percent 99 takes index 8. The times must be sorted already.
  return sorted.empty() ? 0 : std::round(sorted[(sorted.size() - 1) * percent / 100] * 1000.0) / 1000;
}

void Shot(Player&, Arguments& arguments, Answer&) {
  const std::string file = arguments.Rest();
  if (file.empty()) throw UsageError("the file is missing");
  TakePicture().WritePng(file);
}

void Stats(Player& player, Arguments&, Answer& answer) {
  std::vector<float> times = player.TakeFrameTimes();
  std::ranges::sort(times);
  const Frame& frame = Service<Renderer>().BuildFrame();
  Service<OffscreenDisplay>().Capture(frame, App().screenSize);
  answer["draw_calls"] = frame.batch.Calls().size();
  answer["triangles"] = frame.batch.Indices().size() / 3;
  answer["objects"] = CurrentScene().CountObjects();
  answer["frames"] = times.size();
  answer["cpu_ms_p50"] = Percentile(times, 50);
  answer["cpu_ms_p99"] = Percentile(times, 99);
}

PLAY_COMMAND("shot", "FILE", Shot);
PLAY_COMMAND("stats", "", Stats);

}  // namespace
}  // namespace play
