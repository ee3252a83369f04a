#pragma once

#include <functional>

namespace tarnwick {

// Plays a video, or spends a coupon, and then runs `reward`. A video can outlast the window that asked for
// it, so the reward must not rely on that window.
void EarnByVideo(std::function<void()> reward);

}  // namespace tarnwick
