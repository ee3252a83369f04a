#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "framework/object_pool.h"
#include "framework/prelude.h"

namespace tarnwick {

// The base of whatever travels with a named event. A listener finds its class with dynamic_cast.
struct IEventMessage {
  virtual ~IEventMessage() = default;
};

// The message is null when the sender gave none.
using EventAction = Callback<void(const IEventMessage*)>;

// A bus of events that are known by name. A send calls the name's listeners oldest first, as they stood when
// it began; one that throws ends the send, and the sender gets the error. Sending, removing or clearing a
// name that nobody added does nothing, as does removing a listener that is not there.
class IEventController {
 public:
  virtual ~IEventController() = default;

  // A listener that is added twice is called twice, and must be removed twice.
  virtual void AddEvent(std::string_view eventName, EventAction action) = 0;
  virtual void RemoveEvent(std::string_view eventName, const EventAction& action) = 0;
  virtual void SendEvent(std::string_view eventName, const IEventMessage* msg) const = 0;
  virtual void ClearEvent(std::string_view eventName) = 0;
  virtual void ClearAll() = 0;

  void SendEvent(std::string_view eventName) const { SendEvent(eventName, nullptr); }
  void SendEvent(std::string_view eventName, const IEventMessage& msg) const { SendEvent(eventName, &msg); }
};

// The listeners of one name. Nodes are lent by the run's pool and go back to it without their listeners, so
// that names which come and go, as screens open and close, make no new ones.
class EventNode {
 public:
  using Ptr = std::shared_ptr<EventNode>;
  using Pool = ObjectPool<Ptr, std::string>;

  static constexpr const char* EVENTNODE = "EventNode";  // what the pool files its nodes under
  static constexpr const char* POOLNAME = "EventNode_Pool";

  explicit EventNode(std::string name) : _name(std::move(name)) {}

  // An idle node, or a new one of that name. Outside a run there is no pool: that is logged, and there is
  // no node.
  static Ptr GetEventNode(const std::string& name);
  // Empties the node and keeps it for the next name. It keeps its own name until then.
  static void Release(Ptr node);

  const std::string& Name() const { return _name; }
  void SetName(std::string name) { _name = std::move(name); }

  // An empty listener is not added.
  void AddEvent(EventAction action);
  // Takes away the newest registration of that listener. True when the node is to be dropped: it had no
  // listener, or this was its last.
  bool RemoveEvent(const EventAction& action);
  void DoEvent(const IEventMessage* msg) const { _action.CallUnguarded(msg); }
  void Clear() { _action.Clear(); }

 private:
  static Pool* NodePool();

  std::string _name;
  CallbackList<const IEventMessage*> _action;
};

// A name is known while it has a listener, or when it was added with an empty one and has had none since.
class EventController : public IEventController {
 public:
  explicit EventController(std::string name) : _name(std::move(name)) {}

  const std::string& Name() const { return _name; }

  using IEventController::SendEvent;
  void AddEvent(std::string_view eventName, EventAction action) override;
  void RemoveEvent(std::string_view eventName, const EventAction& action) override;
  void SendEvent(std::string_view eventName, const IEventMessage* msg) const override;
  void ClearEvent(std::string_view eventName) override;
  void ClearAll() override;

 private:
  std::string _name;
  std::map<std::string, EventNode::Ptr, std::less<>> _events;
};

// The run's one bus of named events, which the battle's screens use. The names are in EventNameDefine.
class EventManager : public IEventController {
 public:
  static constexpr const char* EVENTCTRLNAME = "EventMgrCtrl";

  static EventManager& Ins() { return Service<EventManager>(); }

  using IEventController::SendEvent;
  void AddEvent(std::string_view eventName, EventAction action) override {
    _eventCtrl.AddEvent(eventName, std::move(action));
  }
  void RemoveEvent(std::string_view eventName, const EventAction& action) override {
    _eventCtrl.RemoveEvent(eventName, action);
  }
  void SendEvent(std::string_view eventName, const IEventMessage* msg) const override {
    _eventCtrl.SendEvent(eventName, msg);
  }
  void ClearEvent(std::string_view eventName) override { _eventCtrl.ClearEvent(eventName); }
  void ClearAll() override { _eventCtrl.ClearAll(); }

 private:
  EventController _eventCtrl{EVENTCTRLNAME};
};

}  // namespace tarnwick
