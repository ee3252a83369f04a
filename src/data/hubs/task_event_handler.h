#pragma once

#include "engine/core/event_bus.h"
#include "framework/prelude.h"

namespace tarnwick {

class TaskHub;

// Passes the progress that the game reports on to the task hub.
class TaskEventHandler {
 public:
  explicit TaskEventHandler(TaskHub& hub);

  void Dispose() { _eventGroup.RemoveAllListeners(); }

 private:
  EventGroup _eventGroup;
};

}  // namespace tarnwick
