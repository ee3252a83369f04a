#pragma once

#include <vector>

#include "engine/core/event_bus.h"
#include "framework/enums.h"
#include "framework/prelude.h"

namespace tarnwick {

// The only way in which progress reaches the tasks, and the tasks' own announcements.
struct TaskEventDefine {
  // Adds to the daily and weekly counters of a type.
  struct CompleteTask : Message<CompleteTask, TaskEventType, int> {
    tarnwick::TaskEventType TaskEventType;
    int TaskNum;
  };
  // Progress for the current main task. Args holds param1, and then param2 unless that is 0.
  struct CompleteMainTask {
    tarnwick::TaskEventType TaskEventType;
    std::vector<int> Args;

    static void SendEventMessage(tarnwick::TaskEventType type, int param1, int param2) {
      EventBus::Send(CompleteMainTask{type, param2 == 0 ? std::vector{param1} : std::vector{param1, param2}});
    }
  };
  // Sets the daily and weekly counters of a type.
  struct SetTaskParam : Message<SetTaskParam, TaskEventType, int> {
    tarnwick::TaskEventType TaskEventType;
    int TaskNum;
  };
  struct OnTaskChanged : Message<OnTaskChanged> {};
  struct OnGetTaskReward : Message<OnGetTaskReward> {};
};

}  // namespace tarnwick
