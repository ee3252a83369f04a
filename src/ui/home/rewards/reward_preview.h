#pragma once

#include "data/rewards.h"
#include "ui/framework/base_view.h"

namespace tarnwick {

// Opens the bubble that shows what a box holds. Item cells already in it are used again. `wideSprite` is its
// background for more than one item.
void ShowRewardPreview(BaseView& view, ObjectHandle bubble, const RewardList& rewards,
                       const char* wideSprite);

}  // namespace tarnwick
