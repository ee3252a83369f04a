/*
 * Checks the daily and weekly tasks with their reward boxes, the chain of main tasks, and the
 * login and timed gifts. The day and week tables have the same form but different types, so two
 * templates serve both and take the column that differs as a member pointer. Sums, repeats and the
 * place in the chain are gathered while the rows are walked, so what they feed either follows the
 * walk or relies on its order. CheckGoal settles what a main task's numbers refer to.
 */
#include <set>

#include "config/table_check.h"

namespace test {
namespace {

using cfg::taskmain::TaskMain;

constexpr int kDaysPlayed = 6, kSecondsPlayed = 8, kNeverCounted = 11, kEndlessRuns = 13, kPassChapter = 14;
constexpr int kCarUpgrades = 16, kCarStars = 17, kRunsWithPiece = 18, kRunsWithCar = 19;
constexpr int kAllPoints = 100;
constexpr int kBoxes = 5;
constexpr int kFirstBox = 1001;
constexpr int kDaysInWeek = 7;
constexpr int kLongestSitting = 2 * 60 * 60;

template <class Task>
void CheckPeriod(TableCheck& check, const cfg::Table<Task>& tasks, int Task::*points, const char* pointsKey) {
  std::set<int> types;
  int total = 0;
  check.EachRow(tasks, [&](const Task& task, const RowCheck& row) {
    total += task.*points;
    row.Text("Desc", task.Desc, 1);
    row.Rewards("reward", task.Reward);
    // Types 1 to 13 pass, except 11.
    row.Require(task.Type >= 1 && task.Type <= kEndlessRuns && task.Type != kNeverCounted, "Type",
                "is never counted");
    // The set lives as long as one call, so a type may appear once among the daily tasks and once
    // more among the weekly ones.
    row.Require(types.insert(task.Type).second, "Type", "must not repeat");
    row.Positive("Param1", task.Param1);
    if (task.Type == kDaysPlayed) row.Within("Param1", task.Param1, 1, kDaysInWeek);
    // At least a minute and at most 7200 seconds, the two hours of kLongestSitting.
    if (task.Type == kSecondsPlayed) row.Within("Param1", task.Param1, 60, kLongestSitting);
  });
  // The sum equals what the fifth box needs in CheckBoxes, so that box is reached only with all
  // points.
  check.Whole(tasks).Require(total == kAllPoints, pointsKey, "must add up to 100");
}

template <class Box>
void CheckBoxes(TableCheck& check, const cfg::Table<Box>& boxes, int Box::*need, const char* needKey) {
  check.Numbered(boxes, kFirstBox, kBoxes);
  check.EachRow(boxes, [&](const Box& box, const RowCheck& row) {
    // The product comes before the division to stay exact in integers: box 1003 gives 3 * 100 / 5
    // = 60.
    row.Require(box.*need == (box.ID - kFirstBox + 1) * kAllPoints / kBoxes, needKey,
                "must rise in steps of 20");
    row.Rewards("reward", box.Reward);
  });
}

void CheckGoal(const cfg::Tables& tables, const TaskMain& task, const RowCheck& row) {
  // Types from 16 on hold a subject and a number, lower ones a single value. The same count goes
  // to the text check below.
  const int values = task.Type >= kCarUpgrades ? 2 : 1;
  row.Text("Desc2", task.Desc2, values);
  // Param1[0] and Param1[1] are read further down, so a list of the wrong length ends the check.
  if (!row.Require(std::ssize(task.Param1) == values, "Param1", fmt::format("needs {} values", values)))
    return;
  const int subject = task.Param1[0];
  if (task.Type == kPassChapter) row.Names("Param1", subject, tables.TbChapter);
  if (task.Type == kRunsWithPiece) row.Names("Param1", subject, tables.TbWeapon);
  // What is left are tasks about a car. Their first value is looked up among the cars.
  if (values == 1 || task.Type == kRunsWithPiece) return;
  const auto* car = row.Names("Param1", subject, tables.TbCar);
  // The goal cannot ask for more stars than that car has steps.
  if (car && task.Type == kCarStars) row.Within("Param1", task.Param1[1], 1, car->StarUp.size());
}

// One chain in file order. A task to upgrade a car would stick once the car is at its best, so it comes
// early.
void CheckMainTasks(TableCheck& check) {
  constexpr int kEarlyTasks = 5;
  const cfg::Tables& tables = check.tables;
  // An empty table would pass the walk below without a complaint.
  check.Whole(tables.TbTaskMain).NotEmpty("ID", tables.TbTaskMain.DataList);
  int previous = 0;
  int place = 0;
  check.EachRow(tables.TbTaskMain, [&](const TaskMain& task, const RowCheck& row) {
    // The exchange hands back the last id and stores this one, even if the test fails, so one
    // wrong row does not spoil the next. The first row must hold 0.
    row.Require(task.Needid == std::exchange(previous, task.ID), "needid", "must name the row before it");
    row.Within("Type", task.Type, kEndlessRuns, kRunsWithCar);
    // The count stands left of the || so that it rises for each row. On the right it would be
    // skipped for some rows and no longer give the place.
    row.Require(++place <= kEarlyTasks || task.Type != kCarUpgrades, "Type", "comes too late");
    row.Text("Name", task.Name);
    row.Text("Desc", task.Desc);
    if (task.Desc1 != 0) row.Text("Desc1", task.Desc1);
    row.Names("goui", task.Goui, tables.TbFunction);
    row.Rewards("reward", task.Reward);
    CheckGoal(tables, task, row);
  });
}

void CheckGifts(TableCheck& check) {
  const cfg::Tables& tables = check.tables;
  check.Numbered(tables.TbLoginReward, 10001, kDaysInWeek);
  check.EachRow(tables.TbLoginReward, [](const auto& day, const RowCheck& row) {
    // Numbered asks for the seven days, and this refuses a row outside them.
    row.Within("ID", day.ID, 10001, 10007);
    row.Rewards("reward", day.Reward);
  });
  check.EachRow(tables.TbTimeGift, [](const auto& gift, const RowCheck& row) {
    // 90 seconds fail and 120 pass.
    row.Require(gift.Time % 60 == 0, "time", "must be whole minutes");
    row.Rewards("reward1", gift.Reward1);
  });
}

}  // namespace

void CheckTasks(TableCheck& check) {
  const cfg::Tables& tables = check.tables;
  CheckPeriod(check, tables.TbTaskDay, &cfg::taskday::TaskDay::DayPoint, "Day_Point");
  CheckPeriod(check, tables.TbTaskWeek, &cfg::taskweek::TaskWeek::WeekPoint, "Week_Point");
  CheckBoxes(check, tables.TbTaskDayBox, &cfg::taskdaybox::TaskDayBox::NeedDayPoint, "need_day_point");
  CheckBoxes(check, tables.TbTaskWeekBox, &cfg::taskweekbox::TaskWeekBox::NeedWeekPoint, "need_week_point");
  CheckMainTasks(check);
  CheckGifts(check);
}

}  // namespace test
