/*
 * Compares the current main task's type with the one asked for and gives its first parameter, or
 * nothing once complete.
 */
#include "play/bot/main_task.h"

#include "config/task_tables.h"
#include "data/hubs/task_hub.h"

namespace play {

std::optional<int> MainTaskAsks(tarnwick::TaskEventType type) {
  auto& tasks = tarnwick::TaskHub::Ins();
  const auto* task = tasks.GetCurrMainTaskTb();
  if (!task || task->Type != static_cast<int>(type) || tasks.IsCompleteMainTask()) return std::nullopt;
  return task->Param1.at(0);
}

}  // namespace play
