#pragma once

#include <string_view>

#include "engine/core/ordered_map.h"

namespace tarnwick {

// So many of one item.
struct ItemData {
  bool operator==(const ItemData&) const = default;

  static constexpr std::string_view kClassName = "ItemData";
  static void Fields(auto field) {
    field("Id", &ItemData::Id);
    field("Num", &ItemData::Num);
  }

  int Id = 0;
  int Num = 0;
};

// Item id to count, in the order in which the items are shown.
using ItemCounts = engine::OrderedMap<int, int>;

}  // namespace tarnwick
