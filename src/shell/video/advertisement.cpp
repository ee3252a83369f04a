/*
 * Takes a reward request, keeps its callback and sends it down one of three paths: a coupon, an
 * immediate yes in development, or a real video. Each path ends in Answer, which calls back and
 * then opens the gate again.
 */
#include "shell/video/advertisement.h"

#include "data/hubs/user_hub.h"
#include "framework/messages/event_name_define.h"
#include "shell/settings.h"

namespace tarnwick {

void Advertisement::Log(std::string_view msg) { LogInfo("广告:" + std::string(msg)); }

void Advertisement::Initialize() {
  m_Reward.Initialize();
  m_Initialize = true;
}

bool Advertisement::ShowRewardAd(RewardCallback callback) {
  if (!m_Initialize || m_PlayVideo) {
    Log(m_Initialize ? "正在播放广告" : "广告未初始化");
    return false;
  }
  m_PlayVideo = true;
  m_OnRVCallback = std::move(callback);
  if (UserHub::Ins().GetAdCoupon() > 0) {
    SpendCoupon();
  } else if (Settings::Get().development) {
    Answer(true);
  } else {
    m_Reward.Show({}, {this, &Advertisement::Answer});
  }
  return true;
}

void Advertisement::SpendCoupon() {
  Log("使用免广告");
  UserHub::Ins().SubAdCoupon(1);
  Answer(true);
  // Sent once the coupon is deducted, so that a listener reading the count gets the new one.
  EventManager::Ins().SendEvent(EventNameDefine::CHANGEADIMG);
}

void Advertisement::Answer(bool earned) {
  Log(Format("广告播放:{0}", earned));
  // The member is emptied before the call, so one request is answered once.
  Guarded([&] { std::exchange(m_OnRVCallback, {})(earned); });
  m_PlayVideo = false;
}

}  // namespace tarnwick
