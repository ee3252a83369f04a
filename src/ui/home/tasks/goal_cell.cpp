/*
 * Draws what the rows of the task window share. A derived cell passes its numbers to ShowReward
 * and ShowProgress, and a press on the claim button reaches its GetReward.
 */
#include "ui/home/tasks/goal_cell.h"

#include "engine/ui/image.h"
#include "ui/framework/item_cell.h"
#include "ui/framework/qb_button.h"
#include "ui/framework/qb_text.h"

namespace tarnwick {

void GoalCell::OnWake() { Require<QbButton>("GetBtn")->ClearAddListener({this, &GoalCell::GetReward}); }

void GoalCell::ShowReward(const cfg::item::reward& reward, float scale) {
  Require<ItemCell>("ItemCell")->Init(reward.Id, reward.Num, true, scale);
}

void GoalCell::ShowProgress(int count, int target, bool isClaimed) {
  // Capped for display: 7 of 5 reads "5/5" with a full bar. A target of 0 leaves the bar empty
  // instead of dividing by it.
  const int done = std::min(count, target);
  Require<QbText>("Progress/Number")->SetText(Format("{0}/{1}", done, target));
  Require<Image>("Progress/Slider")
      ->SetFillAmount(target > 0 ? static_cast<float>(done) / static_cast<float>(target) : 0);

  const bool isDue = count >= target && !isClaimed;
  const auto getBtn = Require<QbButton>("GetBtn");
  getBtn->SetLock(!isDue);
  getBtn->SetRedPointActive(isDue);
  getBtn->Host().SetActive(!isClaimed);
  Require("Mask")->SetActive(isClaimed);
}

}  // namespace tarnwick
