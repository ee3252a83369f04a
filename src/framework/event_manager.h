#pragma once

#include <map>
#include <string>
#include <string_view>

#include "framework/prelude.h"

namespace tarnwick {

// The base of whatever travels with a named event. A listener finds its class with dynamic_cast.
struct IEventMessage {
  virtual ~IEventMessage() = default;
};

// The message is null when the sender gave none.
using EventAction = Callback<void(const IEventMessage*)>;

// A bus of events that are known by name. A send calls the name's listeners oldest first, as they stood when
// it began; one that throws ends the send, and the sender gets the error. Unknown names and listeners are
// ignored.
class EventController {
 public:
  explicit EventController(std::string name) : _name(std::move(name)) {}

  const std::string& Name() const { return _name; }

  // A listener that is added twice is called twice, and must be removed twice.
  void AddEvent(std::string_view eventName, EventAction action);
  void RemoveEvent(std::string_view eventName, const EventAction& action);
  void SendEvent(std::string_view eventName, const IEventMessage* msg = nullptr) const;
  void SendEvent(std::string_view eventName, const IEventMessage& msg) const { SendEvent(eventName, &msg); }
  void ClearEvent(std::string_view eventName);
  void ClearAll() { _events.clear(); }

 private:
  using EventNode = CallbackList<const IEventMessage*>;

  std::string _name;
  std::map<std::string, EventNode, std::less<>> _events;
};

// The run's one bus of named events, which the battle's screens use. The names are in EventNameDefine.
class EventManager : public EventController {
 public:
  static constexpr const char* EVENTCTRLNAME = "EventMgrCtrl";

  static EventManager& Ins() { return Service<EventManager>(); }

  EventManager() : EventController(EVENTCTRLNAME) {}
};

}  // namespace tarnwick
