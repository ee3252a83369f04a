#pragma once

#include "config/item_records.h"
#include "config/schema.h"

// clang-format off

// A day of the sign-in week, in file order.
CFG_TABLE(loginreward, LoginReward,
  (int, ID, "ID")
  (std::vector<item::reward>, Reward, "reward"))

// A gift for `Time` seconds of play in one day.
CFG_TABLE(timegift, TimeGift,
  (int, ID, "ID")
  (int, Time, "time")
  (int, Name, "Name")
  (int, Desc, "Desc")
  (std::vector<item::reward>, Reward1, "reward1"))

// A welcome gift in three parts. No screen offers it.
CFG_TABLE(firstgift, FirstGift,
  (int, ID, "ID")
  (int, Name, "Name")
  (int, Desc, "Desc")
  (std::vector<item::reward>, Reward1, "reward1")
  (std::vector<item::reward>, Reward2, "reward2")
  (std::vector<item::reward>, Reward3, "reward3"))

// clang-format on
