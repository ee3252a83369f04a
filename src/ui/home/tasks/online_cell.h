#pragma once

#include "ui/home/tasks/goal_cell.h"

namespace cfg::timegift {
struct TimeGift;
}

namespace tarnwick {

// A gift for minutes played today. It is booked when it is taken from its popup.
class OnlineCell : public GoalCell {
 public:
  using GoalCell::Init;
  void Init(const cfg::timegift::TimeGift* onlineGift);
  void RefreshState();

 private:
  void GetReward() override;

  const cfg::timegift::TimeGift* OnlineGift = nullptr;
};

}  // namespace tarnwick
