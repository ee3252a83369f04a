#pragma once

#include <map>
#include <vector>

#include "engine/core/routine.h"
#include "framework/enums.h"
#include "framework/singleton.h"

namespace tarnwick {

// The queue of things that want the screen when the player comes home. It outlives every window, so its
// callbacks must not belong to one.
class EventHub : public Singleton<EventHub> {
 public:
  // Answers whether it took the screen.
  using Event = Callback<bool()>;

  // One that is queued already is not added again. A temporary one is forgotten soon after the next run,
  // whether its turn came or not.
  void AddEvent(EventPriority eventPriority, const Event& action, bool temp);
  // Asks from the highest priority down, oldest first, until one takes the screen.
  bool ExecuteEvent();
  void ClearTempEvent();

  // After that many real seconds or, for 0, after three ends of a frame.
  void DelayExecuteEvent(Action action, float delayTime);

  // Whether anything has taken the screen since the game started. Once raised, it stays raised.
  bool IsShowLoginEvent() const { return isShowLoginEvent; }
  void SetIsShowLoginEvent(bool value) { isShowLoginEvent |= value; }

 private:
  using Events = std::map<EventPriority, std::vector<Event>, std::greater<>>;

  static Routine DelayExecute(Action action, float delayTime);

  bool isShowLoginEvent = false;
  Events eventDic;
  Events tempActionDic;
};

}  // namespace tarnwick
