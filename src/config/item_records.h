#pragma once

#include "config/schema.h"

// clang-format off

// Some units of one item: a reward or a price.
CFG_RECORD(item, reward,
  (int, Id, "id")
  (int, Num, "num"))

// A prize that a wheel slot can hold.
CFG_RECORD(item, drop,
  (int, Id, "id")
  (int, Num, "num")
  (int, Weight, "weight"))

// In a box: `Num` draws from the list of `Quality`, made `Chance` times in 10000. In a gift item: the item
// whose id is `Quality`, with the weight `Chance`.
CFG_RECORD(item, gacha,
  (int, Quality, "quality")
  (int, Chance, "chance")
  (int, Num, "num"))

// One way to obtain an item, and the function that its Go button opens.
CFG_RECORD(item, method,
  (std::string, MethodIcon, "method_icon")
  (int, MethodWord, "method_word")
  (int, MethodFunction, "method_function"))

// A weighted item of a box.
CFG_RECORD(item, list,
  (int, Id, "id")
  (int, Chance, "chance"))

// A weighted offer of a daily-shop slot.
CFG_RECORD(itemchance, shop,
  (int, Itemid, "itemid")
  (int, Itemnum, "itemnum")
  (int, Price, "price")
  (int, Chance, "chance"))

// A weighted discount; `Sale` is the percentage of the price that is charged.
CFG_RECORD(salechance, shop,
  (int, Sale, "sale")
  (int, Chance, "chance"))

// clang-format on
