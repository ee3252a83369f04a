#pragma once

#include <optional>

#include "data/item_data.h"
#include "data/period_stamp.h"
#include "engine/core/callback.h"

namespace tarnwick {

// One spin of the prize wheel, from its draw until its prize is taken. Only then is it paid for.
class WheelSpin {
 public:
  enum class Payment { Diamonds, Video };

  // None while no slot can be won.
  static std::optional<WheelSpin> Draw(Payment payment);

  // Shows the prize in the reward popup. The action runs once it is taken and the spin is booked.
  void Offer(const ItemCounts& prize, engine::Action onTaken) const;

  int rewardIndex;

 private:
  WheelSpin(int slot, Payment payment) : rewardIndex(slot), _payment(payment) {}

  void Book() const;

  Payment _payment;
  PeriodStamp _drawn;
};

}  // namespace tarnwick
