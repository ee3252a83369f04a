#pragma once

#include <string_view>

#include "shell/video/video_provider.h"

namespace tarnwick {

// Hears whether the player earned the reward.
using RewardCallback = Callback<void(bool)>;

// Turns all that a provider reports about a video into one answer, and covers the screen until then.
class MediatedRewardAd : public Object {
 public:
  static constexpr const char* AppName = "Tarnwick";
  static constexpr bool UseMediation = true;

  MediatedRewardAd();

  // In place of the local provider. Initialize starts it.
  void SetProvider(Owned<VideoProvider> provider) { _provider = std::move(provider); }
  void Initialize();
  void Show(std::string_view placement, RewardCallback callback);
  // Gives null when no video can be had.
  void Load(Callback<void(RewardVideoPtr)> callback);

  static PrivacyConfiguration GetPrivacyConfiguration();

 private:
  void SdkInitCallback(bool success, const std::string& message);
  void OnLoaded(const RewardVideoPtr& ad);

  Owned<VideoProvider> _provider;
  RewardCallback m_Callback;
};

}  // namespace tarnwick
