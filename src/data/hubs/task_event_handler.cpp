/*
 * Routes three task messages to the TaskHub that owns the handler. Each lambda holds the hub by
 * reference, so the hub must outlive the listeners, which stay until Dispose removes them.
 */
#include "data/hubs/task_event_handler.h"

#include "data/hubs/task_hub.h"
#include "framework/messages/task_event_define.h"

namespace tarnwick {

TaskEventHandler::TaskEventHandler(TaskHub& hub) {
  _eventGroup.Listen<TaskEventDefine::CompleteTask>(
      &hub, [&hub](const TaskEventDefine::CompleteTask& message) {
        hub.CompleteTask(message.TaskEventType, message.TaskNum);
      });
  _eventGroup.Listen<TaskEventDefine::CompleteMainTask>(
      &hub, [&hub](const TaskEventDefine::CompleteMainTask& message) {
        hub.CompleteMainTask(message.TaskEventType, message.Args);
      });
  // Here TaskNum replaces both counters, whereas in CompleteTask it is added to them.
  _eventGroup.Listen<TaskEventDefine::SetTaskParam>(
      &hub, [&hub](const TaskEventDefine::SetTaskParam& message) {
        hub.SetTaskParam(message.TaskEventType, message.TaskNum);
      });
}

}  // namespace tarnwick
