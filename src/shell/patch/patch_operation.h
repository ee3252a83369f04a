#pragma once

#include <string>

#include "engine/assets/resource_package.h"
#include "engine/core/event_bus.h"
#include "engine/core/state_machine.h"
#include "framework/prelude.h"

namespace tarnwick {

class FsmUpdaterDone;

// Opens a package and, where its play mode has a server, brings it up to date. It never fails: a step that
// does stands still until the player asks for another try.
class PatchOperation : public Object {
 public:
  PatchOperation(const std::string& packageName, const std::string& buildPipeline, PlayMode playMode);

  // Ends when the package is ready for use.
  Routine Run();

 private:
  // Lets a request lead to the step To while one of the steps From stands waiting for an answer.
  template <class Request, class To, class... From>
  void Allow(const From&... from);

  EventGroup m_EventGroup;
  StateMachine m_Machine{this};
  const FsmUpdaterDone* _done;
};

}  // namespace tarnwick
