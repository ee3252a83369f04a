/*
 * Turns clock readings into evenly spaced beats.
 */
#include "engine/platform/frame_pacer.h"

namespace engine {

FramePacer::Beat FramePacer::Next(Seconds now, int framesPerSecond) {
  const Seconds period(1.0 / std::max(framesPerSecond, 1));
  if (!std::exchange(_started, true)) _last = now - period;
  // At 50 frames per second, with the last beat at 1.00 s, a call at 1.03 still covers 0.02 s, but
  // one at 1.05 covers all 0.05.
  const Seconds length = now - _last > 2 * period ? now - _last : period;
  _last += length;
  return {std::max(_last, now), length};
}

}  // namespace engine
