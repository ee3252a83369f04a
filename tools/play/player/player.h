#pragma once

#include <functional>
#include <iosfwd>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"

namespace play {

// Plays whatever runs in the current runtime, on simulated time and without drawing. Screen points are the
// engine's: pixels from the bottom left.
class Player {
 public:
  static constexpr int kFramesPerSecond = 60;

  struct Reply {
    bool ok;
    std::string json;
  };

  Reply Run(std::string_view line);
  // Answers each line that is no comment, until the input ends. True if all went well.
  bool RunScript(std::istream& script, std::ostream& answers);

  // These throw once the game has quit. In the background only the wall clock moves.
  void Step(int frames = 1);
  void Wait(double seconds);
  // Runs frames until the condition holds; false if it does not within that time.
  bool WaitUntil(const std::function<bool()>& condition, double seconds);

  // The processor time, in milliseconds, of each frame since the last call. From the first call on, frames
  // also make their triangles, so that all but rasterising is counted.
  std::vector<float> TakeFrameTimes();

 private:
  std::vector<float> _frameTimes;
  bool _buildsFrames = false;
};

}  // namespace play
