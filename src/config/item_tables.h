#pragma once

#include "config/item_records.h"
#include "config/quality.h"
#include "config/schema.h"

// clang-format off

// Anything a player can own: a currency, a fragment, or a gift that opens into other items.
CFG_TABLE(item, Item,
  (int, ID, "ID")
  (int, Name, "Name")
  (int, Desc, "Desc")
  (std::string, Icon, "Icon")
  (int, ItemType, "item_type")
  (item::EQuality, Quality, "Quality")
  (std::vector<item::method>, ObtainingMethod, "Obtaining_method")
  (std::vector<item::gacha>, Giftbox, "giftbox"))

// clang-format on
