/*
 * Shows the bubble, fills it from the reward list with small item cells, and then picks its
 * background: exactly one reward gets the single-item sprite, while several, or an empty list, get
 * the caller's wideSprite.
 */
#include "ui/home/rewards/reward_preview.h"

#include "engine/ui/image.h"
#include "ui/framework/cell_list.h"
#include "ui/framework/item_cell.h"

namespace tarnwick {
namespace {

constexpr float kCellScale = 0.7f;

}  // namespace

void ShowRewardPreview(BaseView& view, ObjectHandle bubble, const RewardList& rewards,
                       const char* wideSprite) {
  bubble->SetActive(true);
  CellList<ItemCell> cells(bubble, view.LoadAsset<Template>(ItemCell::kTemplate));
  cells.Show(rewards,
             [](ItemCell& cell, const auto& reward) { cell.Init(reward.Id, reward.Num, true, kCellScale); });
  bubble->Get<Image>()->SetSprite(
      view.LoadSprite("ItemIcon", rewards.size() == 1 ? "SingleRewardBG" : wideSprite));
}

}  // namespace tarnwick
