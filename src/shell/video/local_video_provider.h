#pragma once

#include "shell/video/video_provider.h"

namespace tarnwick {

// Supplies the game's own short film as the rewarded video. It always answers, and touches neither the
// network nor anything about the device.
class LocalVideoProvider : public VideoProvider {
 public:
  void Start(const VideoConfiguration&, StartCallback started) override { started(true, "local videos"); }
  void Load(const VideoSlot& slot, std::shared_ptr<VideoLoadListener> listener) override;
};

}  // namespace tarnwick
