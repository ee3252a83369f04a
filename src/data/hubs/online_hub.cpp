/*
 * Adds up the day's seconds in a saved record that also lists the gifts taken. Minutes are not
 * stored but worked out from the seconds on each reading. Taking a gift only adds its id to the
 * list, and the due check compares that list with the gift table.
 */
#include "data/hubs/online_hub.h"

#include "config/gift_tables.h"
#include "data/db/data_name_define.h"
#include "data/db/db_extension.h"
#include "data/db/local_db_manager.h"
#include "engine/core/time.h"
#include "framework/math_util.h"
#include "framework/messages/red_point_event_define.h"
#include "framework/messages/task_event_define.h"
#include "shell/table_manager.h"

namespace tarnwick {
namespace {

constexpr float kSecondsPerMinute = 60;
// Far more than a day holds, and few enough to fit an int whatever a save claims.
constexpr float kMaxSeconds = 1e9f;

}  // namespace

OnlineData& OnlineHub::OnlineData() {
  if (LoadOrCreate(_onlineData, DataNameDefine::OnlineData)) InitOnlineData();
  return *_onlineData;
}

void OnlineHub::InitOnlineData() {
  OnlineData().SetOnlineTime(0);
  DB_Extension::ClearChange(OnlineData().GetRewardList(), OnlineData());
}

void OnlineHub::RecordOnlineMinutesTime() {
  AddSeconds(kSecondsPerMinute);
  RedPointEventDefine::RefreshTaskRedPoint::SendEventMessage();
  // The tasks are sent the day's total, not the minute just added, so this has to follow
  // AddSeconds.
  TaskEventDefine::SetTaskParam::SendEventMessage(TaskEventType::OnlineTime, GetOnlineMinuteTime());
}

void OnlineHub::RecordOnlineTime() { AddSeconds(Time::Delta()); }

int OnlineHub::GetOnlineMinuteTime() {
  const float seconds = GetOnlineSecTime();
  // The bound is applied before the cast, because converting a float that does not fit an int is
  // undefined. A negative or NaN value fails the first test and gives 0.
  return seconds > 0 ? MathUtil::ToMinutes(static_cast<int>(std::min(seconds, kMaxSeconds))) : 0;
}

bool OnlineHub::IsGetReward(int index) { return DB_Extension::Contains(OnlineData().GetRewardList(), index); }

void OnlineHub::SuccessGetReward(int index) {
  DB_Extension::AddChange(OnlineData().GetRewardList(), index, OnlineData());
  RedPointEventDefine::RefreshTaskRedPoint::SendEventMessage();
}

bool OnlineHub::IsHasOnlineReward() {
  const auto isDue = [minutes = GetOnlineMinuteTime()](const auto& gift) {
    return MathUtil::ToMinutes(gift.Time) <= minutes;
  };
  // This compares counts, not ids. With gifts due at 5, 10 and 30 minutes and 12 minutes played,
  // two are due: one taken gives true, two give false. The answer relies on the list holding only
  // gifts that were due.
  return std::ssize(OnlineData().GetRewardList()) <
         std::ranges::count_if(AllTabs().TbTimeGift.DataList, isDue);
}

}  // namespace tarnwick
