#pragma once

#include "config/item_records.h"
#include "config/schema.h"

// clang-format off

// One of the game's single numbers, which is in `Value3`.
CFG_TABLE(globalconfig, GlobalConfig,
  (int, ID, "ID")
  (int, Name, "Name")
  (int, Desc, "Desc")
  (std::string, Icon, "Icon")
  (std::vector<int>, Value1, "value1")
  (std::vector<float>, Value2, "value2")
  (int, Value3, "value3")
  (std::vector<item::method>, Value4, "value4"))

// When a home function or a guide opens: `Unlock` is [1, 0] for always, or [2, n] for after chapter n.
CFG_TABLE(function, Function,
  (int, ID, "ID")
  (int, Name, "Name")
  (int, Desc, "Desc")
  (std::string, Path, "path")
  (std::vector<int>, Unlock, "unlock")
  (int, Priority, "priority")
  (std::vector<item::reward>, Reward, "reward"))

// clang-format on
