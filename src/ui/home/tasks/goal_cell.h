#pragma once

#include "config/item_records.h"
#include "ui/framework/base_cell.h"

namespace tarnwick {

// A row of the task window: a goal, how far the player has come, and a reward to claim there.
class GoalCell : public BaseCell {
 protected:
  virtual void GetReward() = 0;

  void ShowReward(const cfg::item::reward& reward, float scale);
  void ShowProgress(int count, int target, bool isClaimed);

 private:
  void OnWake() override;
};

}  // namespace tarnwick
