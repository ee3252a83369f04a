/*
 * Keeps callbacks in lists by priority and runs them until one claims the screen. Temporary ones
 * are noted in a second set of lists, which a delayed clean-up uses to take them out of the first.
 */
#include "ui/home/hub/event_hub.h"

#include "engine/core/module.h"
#include "framework/log.h"

namespace tarnwick {
namespace {

constexpr int kDelayFrames = 3;

void AddOnce(std::vector<EventHub::Event>& events, const EventHub::Event& event) {
  if (std::ranges::find(events, event) == events.end()) events.push_back(event);
}

const char* NameOf(EventPriority priority) {
  if (priority == EventPriority::Risk) return "Risk";
  return priority == EventPriority::High ? "High" : "Normal";
}

}  // namespace

void EventHub::AddEvent(EventPriority eventPriority, const Event& action, bool temp) {
  AddOnce(eventDic[eventPriority], action);
  if (temp) AddOnce(tempActionDic[eventPriority], action);
}

bool EventHub::ExecuteEvent() {
  // Scheduled ahead of the loop so that it happens on either return, yet its wait of three frames
  // leaves the temporary events in place for this run.
  DelayExecuteEvent({this, &EventHub::ClearTempEvent}, 0);
  for (const auto& [priority, events] : Events(eventDic)) {
    // none_of stops at the first event that answers true, so the later ones are not even called.
    if (std::ranges::none_of(events, [](const Event& event) { return event(); })) continue;
    Log::Info("执行{0}优先级事件", NameOf(priority));
    return true;
  }
  return false;
}

void EventHub::ClearTempEvent() {
  for (const auto& [priority, events] : std::exchange(tempActionDic, {})) {
    for (const Event& event : events) std::erase(eventDic[priority], event);
  }
}

void EventHub::DelayExecuteEvent(Action action, float delayTime) {
  Modules().StartRoutine(DelayExecute(std::move(action), delayTime));
}

// Takes the action by value, since the routine outlives the call that started it.
Routine EventHub::DelayExecute(Action action, float delayTime) {
  if (delayTime == 0) {
    for (int frame = 0; frame < kDelayFrames; ++frame) co_await EndOfFrame();
  } else {
    co_await WaitRealSeconds(delayTime);
  }
  action();
}

}  // namespace tarnwick
