/*
 * Declares messages that carry no data, one type for each group of badges that can be refreshed on
 * its own. A sender only says that something may have changed; whoever listens has to work out the
 * badge's state from the game's data.
 */
#pragma once

#include "engine/core/event_bus.h"
#include "framework/prelude.h"

namespace tarnwick {

// Requests to work out again whether badges show.
struct RedPointEventDefine {
  struct RefreshAllRedPoint : Message<RefreshAllRedPoint> {};
  struct RefreshEquipRedPoint : Message<RefreshEquipRedPoint> {};
  struct ActivityRedPoint : Message<ActivityRedPoint> {};
  struct RefreshLoginRedPoint : Message<RefreshLoginRedPoint> {};
  struct RefreshTaskRedPoint : Message<RefreshTaskRedPoint> {};
  struct FirstRechargeRedPoint : Message<FirstRechargeRedPoint> {};
  struct RefreshLevelView : Message<RefreshLevelView> {};
  struct RefreshShopRedPoint : Message<RefreshShopRedPoint> {};
  struct RefreshCarAdvanceRedPoint : Message<RefreshCarAdvanceRedPoint> {};
  struct RefreshGarageRedPoint : Message<RefreshGarageRedPoint> {};
};

}  // namespace tarnwick
