/*
 * Declares three messages without data, so the type alone tells a listener which purchase was
 * made.
 */
#pragma once

#include "engine/core/event_bus.h"
#include "framework/prelude.h"

namespace tarnwick {

// Purchases of VIP cards.
struct VipEventDefine {
  struct BuyNormalVIP : Message<BuyNormalVIP> {};
  struct BuyAdvancedVIP : Message<BuyAdvancedVIP> {};
  struct BuyPermanentVIP : Message<BuyPermanentVIP> {};
};

}  // namespace tarnwick
