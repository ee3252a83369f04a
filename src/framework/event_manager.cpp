#include "framework/event_manager.h"

namespace tarnwick {

void EventController::AddEvent(std::string_view eventName, EventAction action) {
  if (action) _events[std::string(eventName)].Add(std::move(action));
}

void EventController::RemoveEvent(std::string_view eventName, const EventAction& action) {
  const auto node = _events.find(eventName);
  if (node == _events.end()) return;
  node->second.Remove(action);
  if (node->second.IsEmpty()) _events.erase(node);
}

void EventController::SendEvent(std::string_view eventName, const IEventMessage* msg) const {
  if (const auto node = _events.find(eventName); node != _events.end()) node->second.CallUnguarded(msg);
}

void EventController::ClearEvent(std::string_view eventName) { _events.erase(std::string(eventName)); }

}  // namespace tarnwick
