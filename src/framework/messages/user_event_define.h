#pragma once

#include <vector>

#include "engine/core/event_bus.h"
#include "framework/enums.h"
#include "framework/prelude.h"

namespace tarnwick {

// The player's purse, the passing of time and jumps between the home screens.
struct UserEventDefine {
  struct CurrencyChanged : Message<CurrencyChanged> {};
  struct ItemChanged : Message<ItemChanged> {};
  // A new day has begun.
  struct RefrashAllDaily : Message<RefrashAllDaily> {};
  struct BuyFirstExchange : Message<BuyFirstExchange> {};
  struct MinutesEvent : Message<MinutesEvent> {};
  struct SecondEvent : Message<SecondEvent> {};
  struct ADSuccess : Message<ADSuccess> {};
  struct ADFailure : Message<ADFailure> {};
  // Opens a function if it is unlocked. For Level, a single argument is the level to select.
  struct SkipView : Message<SkipView, FuncType, std::vector<int>> {
    tarnwick::FuncType FuncType;
    std::vector<int> Args;
  };
};

}  // namespace tarnwick
