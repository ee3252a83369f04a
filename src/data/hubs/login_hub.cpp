/*
 * Runs the sign-in cycle on two saved counters, the day reached and the index of the next reward.
 * The daily refresh advances the day and a claim advances the index, so rewards wait while the
 * index has not passed the day. A claim takes two calls: GetRewardList rolls the items and moves
 * neither counter, then GetRewardSuccess books them.
 */
#include "data/hubs/login_hub.h"

#include "config/gift_tables.h"
#include "data/db/data_name_define.h"
#include "data/db/local_db_manager.h"
#include "data/rewards.h"
#include "data/saturate.h"
#include "framework/log.h"
#include "framework/messages/red_point_event_define.h"
#include "shell/global_config.h"
#include "shell/table_manager.h"

namespace tarnwick {
namespace {

constexpr int kDays = GlobalConfig::LoginRewardPeriod;

}  // namespace

LoginData& LoginHub::LoginData() {
  if (LoadOrCreate(_loginData, DataNameDefine::LoginData)) InitLoginData();
  return *_loginData;
}

void LoginHub::InitLoginData() {
  LoginData().SetCurrRewardIndex(1);
  LoginData().SetLoginDay(0);
}

void LoginHub::RefrashDaily() {
  LoginData().SetIsGetRewardToday(false);
  LoginData().SetLoginDay(SaturatingAdd(GetLoginDayNum(), 1));
  LoopLoginRecord();
}

void LoginHub::LoopLoginRecord() {
  auto& data = LoginData();
  if (data.IsGetRewardToday()) return;
  // Both counters must be past the period before the cycle restarts. With a period of 7, index 8
  // on day 8 goes back to 1 and 1, while index 5 on day 9 stays, so late rewards can still be
  // taken.
  if (data.CurrRewardIndex() <= kDays || data.LoginDay() <= kDays) {
    return Log::Info("现在是第{0}天,已领取到第{1}天!", data.LoginDay(), data.CurrRewardIndex());
  }
  data.SetCurrRewardIndex(1);
  data.SetLoginDay(1);
  RedPointEventDefine::RefreshLoginRedPoint::SendEventMessage();
  Log::Info("循环签到!");
}

bool LoginHub::CanGetReward() { return LoginData().CurrRewardIndex() <= std::min(GetLoginDayNum(), kDays); }

std::optional<ItemCounts> LoginHub::GetRewardList() {
  if (!CanGetReward()) {
    Log::Info("明天再来领取");
    return std::nullopt;
  }
  // The index counts from 1 and the list from 0. The lower bound turns a stored 0 into day 1,
  // where at(-1) would throw.
  const int day = std::max(LoginData().CurrRewardIndex(), 1);
  return RollRewards(AllTabs().TbLoginReward.DataList.at(day - 1).Reward);
}

void LoginHub::GetRewardSuccess() {
  LoginData().SetCurrRewardIndex(SaturatingAdd(LoginData().CurrRewardIndex(), 1));
  LoginData().SetIsGetRewardToday(true);
  RedPointEventDefine::RefreshLoginRedPoint::SendEventMessage();
}

}  // namespace tarnwick
