/*
 * Drives the frame pacer with made-up times, so no test really waits.
 */
#include "engine/platform/frame_pacer.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

using Seconds = FramePacer::Seconds;

TEST(FramePacerTest, RunsSixtyFramesASecondOnAnyMonitor) {
  for (const double refreshRate : {60.0, 75.0, 144.0, 1e6}) {
    FramePacer pacer;
    int frames = 0;
    for (double now = 0; now < 10; ++frames) {
      const double start = pacer.Next(Seconds(now), 60).start.count();
      // The frame takes 2 ms of work and then waits for the monitor's next refresh.
      now = std::ceil((start + 0.002) * refreshRate) / refreshRate;
    }
    EXPECT_NEAR(frames, 600, 2) << refreshRate;
  }
}

TEST(FramePacerTest, CountsAStallButNotAPause) {
  FramePacer pacer;
  pacer.Next(Seconds(1), 60);
  EXPECT_NEAR(pacer.Next(Seconds(1.2), 60).length.count(), 0.2, 1e-6);
  // Without this the next length would be 7.8 seconds.
  pacer.Restart();
  EXPECT_NEAR(pacer.Next(Seconds(9), 60).length.count(), 1.0 / 60, 1e-6);
}

}  // namespace
}  // namespace engine
