#pragma once

#include <algorithm>

#include "engine/core/enum_names.h"
#include "framework/prelude.h"

namespace tarnwick::ForTool {

// Calls back with each value of an enumeration that has ENUM_NAMES, from the lowest up.
template <NamedEnum Enum>
void EnumForeach(const Callback<void(Enum)>& callback) {
  auto entries = kEnumEntries<Enum>;
  std::ranges::sort(entries, {}, &EnumEntry<Enum>::value);
  for (const auto& entry : entries) callback(entry.value);
}

}  // namespace tarnwick::ForTool
