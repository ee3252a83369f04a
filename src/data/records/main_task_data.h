#pragma once

#include <string_view>

#include "framework/enums.h"

namespace tarnwick {

// The main task that the player is on.
struct MainTaskData {
  static constexpr std::string_view kClassName = "MainTaskData";
  static void Fields(auto field) {
    field("MainTaskID", &MainTaskData::MainTaskID);
    field("Param1", &MainTaskData::Param1);
    field("Param2", &MainTaskData::Param2);
    field("isCompleted", &MainTaskData::isCompleted);
    field("isOver", &MainTaskData::isOver);
    field("TaskEventType", &MainTaskData::TaskEventType);
  }

  int MainTaskID = 0;
  int Param1 = 0;  // The target; or, where there are two, the car or piece that the target applies to.
  int Param2 = 0;
  bool isCompleted = false;
  bool isOver = false;  // Its reward was taken and the chain has no further task.
  tarnwick::TaskEventType TaskEventType{};
};

}  // namespace tarnwick
