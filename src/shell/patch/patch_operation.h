#pragma once

#include <string>

#include "engine/assets/resource_package.h"
#include "engine/core/event_bus.h"
#include "engine/core/state_machine.h"
#include "framework/prelude.h"

namespace tarnwick {

// Opens a package and, where its play mode has a server, brings it up to date. It never fails: a step that
// does stands still until the player asks for another try.
class PatchOperation : public Object {
 public:
  PatchOperation(const std::string& packageName, const std::string& buildPipeline, PlayMode playMode);

  // Ends when the package is ready for use.
  Routine Run();

 private:
  template <class Request, class From, class To = From>
  void Allow();

  EventGroup m_EventGroup;
  StateMachine m_Machine{this};
};

}  // namespace tarnwick
