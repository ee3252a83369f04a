#pragma once

#include "data/records/online_data.h"
#include "framework/singleton.h"

namespace tarnwick {

// Counts today's time in the game and remembers which of the gifts for it were taken.
class OnlineHub : public BaseSingleton<OnlineHub> {
 public:
  tarnwick::OnlineData& OnlineData();
  void InitOnlineData();
  void RefrashDaily() { InitOnlineData(); }

  // Add a minute (and report it to the tasks), a second, or the last frame.
  void RecordOnlineMinutesTime();
  void RecordOnlineSecTime() { AddSeconds(1); }
  void RecordOnlineTime();

  int GetOnlineMinuteTime();
  float GetOnlineSecTime() { return OnlineData().OnlineTime(); }

  // A gift's index is its id in the time-gift table.
  bool IsGetReward(int index);
  void SuccessGetReward(int index);
  bool IsHasOnlineReward();

 private:
  void AddSeconds(float seconds) { OnlineData().SetOnlineTime(GetOnlineSecTime() + seconds); }

  std::shared_ptr<tarnwick::OnlineData> _onlineData;
};

}  // namespace tarnwick
