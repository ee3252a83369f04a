#pragma once

#include <string_view>
#include <utility>
#include <vector>

#include "framework/event_manager.h"

namespace tarnwick {

// One owner's listeners on the EventManager, so that they can all be removed at once.
class NamedEventGroup {
 public:
  // The method takes the message or nothing. A message of another class than Msg is ignored; a send without
  // one reaches only a method that takes nothing.
  template <class Msg, class Owner, class Method>
  void Listen(std::string_view eventName, Owner* owner, Method method) {
    const auto hear = [owner, method](const IEventMessage* any) {
      const auto* message = dynamic_cast<const Msg*>(any);
      if constexpr (std::is_invocable_v<Method, Owner*>) {
        if (message || !any) (owner->*method)();
      } else if (message) {
        (owner->*method)(*message);
      }
    };
    EventManager::Ins().AddEvent(eventName,
                                 _listeners.emplace_back(eventName, EventAction(owner, hear)).second);
  }

  void RemoveAllListeners() {
    for (const auto& [eventName, action] : std::exchange(_listeners, {}))
      EventManager::Ins().RemoveEvent(eventName, action);
  }

 private:
  std::vector<std::pair<std::string, EventAction>> _listeners;
};

}  // namespace tarnwick
