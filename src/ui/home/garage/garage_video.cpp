/*
 * Ties a reward to a video: it runs only if the advertisement reports success, and otherwise a
 * warning is logged.
 */
#include "ui/home/garage/garage_video.h"

#include "data/hubs/garage_hub.h"
#include "framework/log.h"
#include "shell/video/advertisement.h"

namespace tarnwick {

void EarnByVideo(std::function<void()> reward) {
  const auto onFinished = [reward = std::move(reward)](bool isEarned) {
    if (!isEarned) return Log::Warning("观看广告失败");
    reward();
  };
  // The hub is passed with the callback because it does not depend on a window.
  Advertisement::Instance().ShowRewardAd({&GarageHub::Ins(), onFinished});
}

}  // namespace tarnwick
