#pragma once

#include "config/item_records.h"
#include "config/schema.h"

// clang-format off

// The price of a car's next star and the skill that it brings.
CFG_RECORD(upstar, car,
  (int, StarNum, "star_num")
  (int, StarNeedItem, "star_need_item")
  (int, StarNeedNum, "star_need_num")
  (int, StarSkill, "star_skill"))

// Which upgrade track a level belongs to, and the track's value there.
CFG_RECORD(carattr, attribute,
  (int, AttrType, "attr_type")
  (float, AttrNum, "attr_num"))

// A battle car. `Value1` to `Value4` start its upgrade tracks: health, attack, ultimate attack and oil. An
// empty `Unlock` makes it free.
CFG_TABLE(car, Car,
  (int, ID, "ID")
  (int, Name, "Name")
  (int, Desc, "Desc")
  (std::string, Icon, "Icon")
  (std::string, Path, "path")
  (int, ShardId, "shard_id")
  (std::vector<item::reward>, Unlock, "unlock")
  (int, Hp, "hp")
  (int, CarskillUnlock, "carskill_unlock")
  (int, CarskillId, "carskill_id")
  (std::vector<int>, Value1, "value1")
  (std::vector<int>, Value2, "value2")
  (std::vector<int>, Value3, "value3")
  (std::vector<int>, Value4, "value4")
  (std::vector<upstar::car>, StarUp, "star_up"))

// One level of a car's upgrade track. `Cost` pays for the step to `NextLevelid`.
CFG_TABLE(carup, CarUp,
  (int, ID, "ID")
  (int, Name, "Name")
  (int, Desc, "Desc")
  (std::string, Icon, "Icon")
  (int, Level, "level")
  (int, NextLevelid, "next_levelid")
  (std::vector<item::reward>, Cost, "cost")
  (int, AdsNum, "ads_num")
  (std::vector<carattr::attribute>, Attr, "attr"))

// The experience that a car needs, within one run, to leave a level and pick a skill.
CFG_TABLE(carlevel, CarLevel,
  (int, ID, "ID")
  (int, Name, "Name")
  (int, Desc, "Desc")
  (std::string, Icon, "Icon")
  (int, NeedExp, "need_exp"))

// clang-format on
