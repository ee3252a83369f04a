#pragma once

#include <chrono>

namespace engine {

// Spaces frames evenly whatever the monitor's rate. Times are measured from any fixed instant.
class FramePacer {
 public:
  using Seconds = std::chrono::duration<double>;

  struct Beat {
    Seconds start;   // when the frame should begin: now or later
    Seconds length;  // how much game time it covers
  };

  // A frame that is a little late is made up for by the next ones, so motion stays even; one that is later
  // than a whole frame covers all the time that passed.
  Beat Next(Seconds now, int framesPerSecond);
  // Leaves out the time since the last frame, as after a pause.
  void Restart() { _started = false; }

 private:
  Seconds _last{};
  bool _started = false;
};

}  // namespace engine
