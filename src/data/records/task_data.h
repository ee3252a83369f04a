/*
 * Keeps daily and weekly task progress side by side, with the main task and its own counts next to
 * them. Scalars and the main task are set through Store, while the maps and lists are handed out
 * by reference, so an edit made through such a reference bypasses this record's Store. Fields
 * names the members for a visitor.
 */
#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "data/db/base_db.h"
#include "data/records/main_task_data.h"
#include "data/records/task_cell_data.h"
#include "engine/core/ordered_map.h"

namespace tarnwick {

using TaskCounters = engine::OrderedMap<TaskEventType, std::shared_ptr<TaskCellData>>;

// Daily and weekly task counters, the points earned with them, and the main task.
class TaskData : public BaseDB {
 public:
  // Null only while the table has no first task.
  MainTaskData* CurrMainTaskData() { return currMainTaskData ? &*currMainTaskData : nullptr; }
  // The pointer from CurrMainTaskData leads into this same optional, so one obtained earlier sees
  // the new task and not the old one.
  void SetCurrMainTaskData(const MainTaskData& value) { Store(currMainTaskData, value); }

  // The cells are shared pointers, and their setters report to the task record themselves through
  // TaskCellData::OnStored.
  TaskCounters& DayTaskDic() { return _dayTaskDic; }
  TaskCounters& WeekTaskDic() { return _weekTaskDic; }

  // The point boxes claimed.
  std::vector<int>& GetDayNodeList() { return _getDayNodeList; }
  std::vector<int>& GetWeekNodeList() { return _getWeekNodeList; }
  int DayPointNum() const { return _dayPointNum; }
  void SetDayPointNum(int value) { Store(_dayPointNum, value); }
  int WeekPointNum() const { return _weekPointNum; }
  void SetWeekPointNum(int value) { Store(_weekPointNum, value); }

  // Days played this week.
  int LoginDay() const { return _loginDay; }
  void SetLoginDay(int value) { Store(_loginDay, value); }

  // Progress towards main tasks.
  engine::OrderedMap<TaskEventType, int>& TaskMainDic() { return taskMainDic; }

  static constexpr std::string_view kClassName = "TaskData";
  // The string, not the C++ name, is what the visitor sees, so a member can be renamed without
  // touching its key. A member left out here is not visited.
  static void Fields(auto field) {
    field("_dayTaskDic", &TaskData::_dayTaskDic);
    field("_weekTaskDic", &TaskData::_weekTaskDic);
    field("_getDayNodeList", &TaskData::_getDayNodeList);
    field("_getWeekNodeList", &TaskData::_getWeekNodeList);
    field("_dayPointNum", &TaskData::_dayPointNum);
    field("_weekPointNum", &TaskData::_weekPointNum);
    field("_loginDay", &TaskData::_loginDay);
    field("currMainTaskData", &TaskData::currMainTaskData);
    field("taskMainDic", &TaskData::taskMainDic);
  }

 private:
  TaskCounters _dayTaskDic;
  TaskCounters _weekTaskDic;
  std::vector<int> _getDayNodeList;
  std::vector<int> _getWeekNodeList;
  int _dayPointNum = 0;
  int _weekPointNum = 0;
  int _loginDay = 0;
  std::optional<MainTaskData> currMainTaskData;
  // Plain counts, unlike the daily and weekly cells, which also carry a claimed flag.
  engine::OrderedMap<TaskEventType, int> taskMainDic;
};

}  // namespace tarnwick
