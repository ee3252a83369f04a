#pragma once

#include "engine/core/event_bus.h"
#include "framework/enums.h"
#include "framework/prelude.h"

namespace tarnwick {

// Switches the badges: each refresh message has its rules evaluated, and any change of currency all of them.
// A badge is left alone while the function behind it is locked.
class RedPointEventHandler : public Object {
 public:
  // Starts listening, and evaluates every badge.
  RedPointEventHandler();

  void OnInit();
  void Dispose() { m_EventGroup.RemoveAllListeners(); }

 private:
  EventGroup m_EventGroup;
};

}  // namespace tarnwick
