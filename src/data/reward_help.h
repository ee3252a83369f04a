#pragma once

#include "engine/core/callback.h"

namespace tarnwick {

// Goes with the items into a reward popup, which runs the action once, after it has granted them. The action
// is where a claim or a payment is booked, so its owner must outlive the popup: usually a hub.
struct RewardHelp {
  engine::Action action;
};

}  // namespace tarnwick
