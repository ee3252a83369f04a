#pragma once

#include <memory>
#include <string>

#include "framework/prelude.h"

// What the game asks of whoever supplies its rewarded videos. Every call back comes on the main thread.

namespace tarnwick {

// What a provider is permitted to use. The local one uses none of it.
struct PrivacyConfiguration {
  bool phoneState = false;
  bool externalStorage = false;
  bool wifiState = false;
  bool location = false;
  bool deviceId = false;
  bool limitPersonalAds = true;
  bool programmaticRecommendation = false;
};

struct VideoConfiguration {
  std::string appId;
  std::string appName;
  bool useMediation = false;
  bool debug = false;
  int themeStatus = 0;
  bool multiProcess = false;
  PrivacyConfiguration privacy;
};

struct VideoSlot {
  std::string codeId;
  bool vertical = true;
};

class VideoShowListener {
 public:
  virtual ~VideoShowListener() = default;

  virtual void OnAdShow() = 0;
  virtual void OnAdVideoBarClick() = 0;
  virtual void OnVideoComplete() = 0;
  virtual void OnRewardArrived(bool isRewardValid) = 0;
  virtual void OnVideoSkip() = 0;
  virtual void OnVideoError() = 0;
  virtual void OnAdClose() = 0;
};

// A video that is ready to be shown.
class RewardVideo {
 public:
  virtual ~RewardVideo() = default;

  virtual void Show(std::shared_ptr<VideoShowListener> listener) = 0;
};

using RewardVideoPtr = std::shared_ptr<RewardVideo>;

class VideoLoadListener {
 public:
  virtual ~VideoLoadListener() = default;

  virtual void OnError(int code, const std::string& message) = 0;
  virtual void OnRewardVideoAdLoad(RewardVideoPtr ad) = 0;
  // The video may be null.
  virtual void OnRewardVideoCached(RewardVideoPtr ad) = 0;
};

class VideoProvider : public Object {
 public:
  using StartCallback = Callback<void(bool success, const std::string& message)>;

  virtual void Start(const VideoConfiguration& configuration, StartCallback started) = 0;
  virtual void Load(const VideoSlot& slot, std::shared_ptr<VideoLoadListener> listener) = 0;
};

}  // namespace tarnwick
