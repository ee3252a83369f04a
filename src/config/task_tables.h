#pragma once

#include "config/item_records.h"
#include "config/schema.h"

// clang-format off

// A daily task, done when the day's counter of `Type` reaches `Param1`.
CFG_TABLE(taskday, TaskDay,
  (int, ID, "ID")
  (int, Name, "Name")
  (int, Desc, "Desc")
  (int, Type, "Type")
  (int, Param1, "Param1")
  (int, DayPoint, "Day_Point")
  (std::vector<item::reward>, Reward, "reward"))

// A weekly task, done when the week's counter of `Type` reaches `Param1`.
CFG_TABLE(taskweek, TaskWeek,
  (int, ID, "ID")
  (int, Name, "Name")
  (int, Desc, "Desc")
  (int, Type, "Type")
  (int, Param1, "Param1")
  (int, WeekPoint, "Week_Point")
  (std::vector<item::reward>, Reward, "reward"))

// A box opened by the day's task points.
CFG_TABLE(taskdaybox, TaskDayBox,
  (int, ID, "ID")
  (int, Name, "Name")
  (int, Desc, "Desc")
  (int, NeedDayPoint, "need_day_point")
  (std::vector<item::reward>, Reward, "reward"))

// A box opened by the week's task points.
CFG_TABLE(taskweekbox, TaskWeekBox,
  (int, ID, "ID")
  (int, Name, "Name")
  (int, Desc, "Desc")
  (int, NeedWeekPoint, "need_week_point")
  (std::vector<item::reward>, Reward, "reward"))

// A link in the chain of main tasks, which follows `Needid`. `Param1` is [target] or [car or piece, target];
// `Desc1` hints at what it unlocks and `Desc2` words the goal.
CFG_TABLE(taskmain, TaskMain,
  (int, ID, "ID")
  (int, Needid, "needid")
  (int, Name, "Name")
  (int, Desc, "Desc")
  (int, Desc1, "Desc1")
  (int, Desc2, "Desc2")
  (int, Type, "Type")
  (std::vector<int>, Param1, "Param1")
  (int, Goui, "goui")
  (std::vector<item::reward>, Reward, "reward"))

// clang-format on
