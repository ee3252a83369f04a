#pragma once

#include <optional>
#include <vector>

#include "data/rewards.h"
#include "engine/core/date_time.h"
#include "framework/enums.h"
#include "framework/prelude.h"

namespace tarnwick {

// The daily and the weekly page have tables and records of their own, which this reads alike.
class TaskPage {
 public:
  struct Task {
    int id;
    TaskEventType type;
    int description;
    int target;  // in the unit of its counter
    int points;
    const RewardList* rewards;
  };

  // Day or Week.
  explicit TaskPage(TaskType period) : _period(period) {}

  const char* MedalSprite() const { return IsWeek() ? "WeekMedal" : "DayMedal"; }
  DateTime NextReset(DateTime now) const;

  std::optional<Task> Find(int taskId) const;
  // The ids of the tasks: those to claim, those begun, those not begun, those claimed.
  std::vector<int> BuildTaskDisplayList() const;
  int Count(TaskEventType type) const;
  bool IsClaimed(TaskEventType type) const;
  void Claim(int taskId) const;

  int Points() const;
  int PointsOfLastBox() const;
  // The boxes are numbered from 1. One that the table lacks holds nothing.
  RewardList GetNodeRewardItems(int node) const;
  // Books the box as claimed, unless its period has ended by then.
  Action BoxClaim(int node) const;

 private:
  bool IsWeek() const { return _period == TaskType::Week; }
  std::vector<Task> Tasks() const;

  TaskType _period;
};

}  // namespace tarnwick
