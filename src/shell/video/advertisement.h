#pragma once

#include <string_view>

#include "framework/singleton.h"
#include "shell/video/mediated_reward_ad.h"

namespace tarnwick {

// The gate to every reward that a video pays for. It serves one request at a time, and takes a coupon in
// place of the video whenever the player has one.
class Advertisement : public Singleton<Advertisement> {
 public:
  void Initialize();

  // Whether the request was accepted. Only then is the callback told, at once or later, whether the reward
  // was earned. The gate is still busy while the callback runs.
  bool ShowRewardAd(RewardCallback callback);
  // A video outside the gate and its coupons.
  void ShowRV(std::string_view placement, RewardCallback callback) {
    m_Reward.Show(placement, std::move(callback));
  }

  bool IsBusy() const { return m_PlayVideo; }
  MediatedRewardAd& Reward() { return m_Reward; }

  static void Log(std::string_view msg);

 private:
  void Answer(bool earned);
  void SpendCoupon();

  bool m_PlayVideo = false;
  RewardCallback m_OnRVCallback;
  MediatedRewardAd m_Reward;
  bool m_Initialize = false;
};

}  // namespace tarnwick
