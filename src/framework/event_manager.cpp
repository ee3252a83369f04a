#include "framework/event_manager.h"

#include <vector>

#include "engine/core/log.h"

namespace tarnwick {
namespace {

// The run's idle nodes, shared by every bus. The name given to a node when it is taken is the one it was
// made with; a reused node is renamed by its taker.
struct EventNodePool {
  EventNode::Pool::Ptr pool = EventNode::Pool::GetPool(
      EventNode::POOLNAME, EventNode::Pool::CreateFunc::Unowned([](const std::string& name) {
        return std::make_shared<EventNode>(name);
      }),
      {}, EventNode::Pool::ItemAction::Unowned([](const EventNode::Ptr& node) { node->Clear(); }), {});
};

}  // namespace

EventNode::Pool* EventNode::NodePool() {
  if (Runtime::IsRunning()) return Service<EventNodePool>().pool.get();
  LogError("Event Node Pool is null!");
  return nullptr;
}

EventNode::Ptr EventNode::GetEventNode(const std::string& name) {
  Pool* pool = NodePool();
  return pool ? pool->GetObject(EVENTNODE, name) : nullptr;
}

void EventNode::Release(Ptr node) {
  if (Pool* pool = NodePool()) pool->Recycle(EVENTNODE, std::move(node));
}

void EventNode::AddEvent(EventAction action) {
  if (action) _action.Add(std::move(action));
}

bool EventNode::RemoveEvent(const EventAction& action) {
  if (action == EventAction()) return false;
  if (_action.IsEmpty()) return true;
  if (!_action.Contains(action)) return false;
  _action.Remove(action);
  return _action.IsEmpty();
}

void EventController::AddEvent(std::string_view eventName, EventAction action) {
  if (const auto found = _events.find(eventName); found != _events.end()) {
    return found->second->AddEvent(std::move(action));
  }
  EventNode::Ptr node = EventNode::GetEventNode(std::string(eventName));
  if (!node) return;
  node->SetName(std::string(eventName));
  node->AddEvent(std::move(action));
  _events.emplace(eventName, std::move(node));
}

void EventController::RemoveEvent(std::string_view eventName, const EventAction& action) {
  const auto found = _events.find(eventName);
  if (found != _events.end() && found->second->RemoveEvent(action)) ClearEvent(eventName);
}

void EventController::SendEvent(std::string_view eventName, const IEventMessage* msg) const {
  const auto found = _events.find(eventName);
  if (found == _events.end()) return;
  // A listener may clear the name, and its node with it; the walk goes on over the list as it was.
  const EventNode::Ptr node = found->second;
  node->DoEvent(msg);
}

void EventController::ClearEvent(std::string_view eventName) {
  const auto found = _events.find(eventName);
  if (found == _events.end()) return;
  EventNode::Ptr node = std::move(found->second);
  _events.erase(found);
  EventNode::Release(std::move(node));
}

void EventController::ClearAll() {
  std::vector<std::string> names;
  names.reserve(_events.size());
  for (const auto& [name, node] : _events) names.push_back(name);
  for (auto name = names.rbegin(); name != names.rend(); ++name) ClearEvent(*name);
  _events.clear();
}

}  // namespace tarnwick
