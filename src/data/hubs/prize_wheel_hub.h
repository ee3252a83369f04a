#pragma once

#include <optional>

#include "data/records/prize_wheel_data.h"
#include "framework/singleton.h"

namespace tarnwick {

// The prize wheel. Each slot is a row of the wheel's table and holds a prize that is drawn once and kept
// until the wheel is rolled again or the day ends. Its window pays for spins and records what was won.
class PrizeWheelHub : public BaseSingleton<PrizeWheelHub> {
 public:
  tarnwick::PrizeWheelData& PrizeWheelData();
  void InitPrizeWheelData() { RefreshDailyData(); }
  void RefreshDailyData();
  // Forgets the prizes and what was won. Drawing the new prizes saves that.
  void RefreshPrizeWheelData();

  // A slot that has nothing to draw from holds one of item 0.
  ItemData GetItemByIndex(int index);
  // The slot that a spin lands on. With none left to win there is no result: roll the wheel again and charge
  // nothing.
  std::optional<int> GetRewardIndex();

  bool IsGetReward(int index);
  bool IsGetAllReward();
  bool IsRefreshCD(DateTime dateTime);

 private:
  std::shared_ptr<tarnwick::PrizeWheelData> _prizeWheelData;
};

}  // namespace tarnwick
