/*
 * Asks a provider for a video, shows it and boils its reports down to one yes or no. Show stores
 * the answer to give, Load wraps the request in a RewardLoadListener, and OnLoaded either answers
 * no or gives the video a RewardShowListener. m_Callback holds a single answer, that of the latest
 * Show.
 */
#include "shell/video/mediated_reward_ad.h"

#include "shell/settings.h"
#include "shell/video/advertisement.h"
#include "shell/video/local_video_provider.h"
#include "shell/video/net_loading_view.h"
#include "ui/framework/ui_manager.h"

namespace tarnwick {
namespace {

// The first of loaded, cached and failed decides.
class RewardLoadListener : public VideoLoadListener {
 public:
  explicit RewardLoadListener(Callback<void(RewardVideoPtr)> callback) : m_Callback(std::move(callback)) {}

  void OnError(int code, const std::string& message) override {
    // A failure travels on as a null video, which OnLoaded turns into the answer false.
    Finish(Format("Load Error {0}:{1}", code, message), nullptr);
  }
  void OnRewardVideoAdLoad(RewardVideoPtr ad) override { Finish("OnRewardVideoAdLoad", ad); }
  void OnRewardVideoCached(RewardVideoPtr ad) override {
    // A null video decides nothing here, so that a later load or error still can.
    if (ad) Finish("OnRewardVideoCached", ad);
  }

 private:
  void Finish(std::string_view event, RewardVideoPtr ad) {
    Advertisement::Log(event);
    // The flag is set before the callback runs, so an event raised from within it is only logged.
    // If loaded and cached both arrive, the video is shown once.
    if (!std::exchange(m_Loaded, true)) m_Callback(std::move(ad));
  }

  Callback<void(RewardVideoPtr)> m_Callback;
  bool m_Loaded = false;
};

// Only a valid reward that arrives before the video ends in any other way is earned.
class RewardShowListener : public VideoShowListener {
 public:
  explicit RewardShowListener(RewardCallback callback) : m_Callback(std::move(callback)) {}

  void OnAdShow() override { Advertisement::Log("OnAdShow"); }
  void OnAdVideoBarClick() override { Advertisement::Log("OnAdVideoBarClick"); }
  // Reaching the end decides nothing by itself; the reward report that follows does.
  void OnVideoComplete() override { Advertisement::Log("OnVideoComplete"); }
  void OnRewardArrived(bool isRewardValid) override {
    Finish(Format("OnRewardArrived valid:{0}", isRewardValid), isRewardValid);
  }
  void OnVideoSkip() override { Finish("OnVideoSkip", false); }
  void OnVideoError() override { Finish("OnVideoError", false); }
  void OnAdClose() override { Finish("OnAdClose", false); }

 private:
  void Finish(std::string_view event, bool earned) {
    Advertisement::Log(event);
    // A valid reward followed by a close gives true and then only a log line; a skip followed by a
    // close gives false.
    if (!std::exchange(m_Completed, true)) m_Callback(earned);
  }

  RewardCallback m_Callback;
  bool m_Completed = false;
};

}  // namespace

MediatedRewardAd::MediatedRewardAd() : _provider(MakeOwned<LocalVideoProvider>()) {}

void MediatedRewardAd::Initialize() {
  // Fields not named here, such as debug, keep the defaults of the struct.
  const VideoConfiguration configuration{.appId = Settings::Get().AppID,
                                         .appName = AppName,
                                         .useMediation = UseMediation,
                                         .privacy = GetPrivacyConfiguration()};
  _provider->Start(configuration, {this, &MediatedRewardAd::SdkInitCallback});
}

PrivacyConfiguration MediatedRewardAd::GetPrivacyConfiguration() {
  // Each value is the reverse of the struct's default, so a bare PrivacyConfiguration permits none
  // of this.
  return {.phoneState = true,
          .externalStorage = true,
          .wifiState = true,
          .location = true,
          .deviceId = true,
          .limitPersonalAds = false,
          .programmaticRecommendation = true};
}

void MediatedRewardAd::SdkInitCallback(bool success, const std::string& message) {
  Advertisement::Log(Format("{0} {1}", success, message));
}

void MediatedRewardAd::Show(std::string_view /*placement*/, RewardCallback callback) {
  // The cover and m_Callback must both be in place before Load, since a provider may answer before
  // Load returns.
  UIManager::Ins().Show<NetLoadingViewController>();
  m_Callback = {this, [callback](bool earned) {
                  // The caller hears the answer while the cover is still up; the cover is taken
                  // down after that.
                  Guarded([&] { callback(earned); });
                  UIManager::Ins().HideWindow<NetLoadingViewController>();
                }};
  Load({this, &MediatedRewardAd::OnLoaded});
}

void MediatedRewardAd::Load(Callback<void(RewardVideoPtr)> callback) {
  _provider->Load({Settings::Get().RewardVideoSlotId},
                  std::make_shared<RewardLoadListener>(std::move(callback)));
  Advertisement::Log("正在加载广告...");
}

void MediatedRewardAd::OnLoaded(const RewardVideoPtr& ad) {
  if (!ad) return m_Callback(false);
  // The listener gets its own copy of the callback, so a later change of m_Callback does not reach
  // a video already showing.
  ad->Show(std::make_shared<RewardShowListener>(m_Callback));
}

}  // namespace tarnwick
