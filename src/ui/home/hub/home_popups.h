#pragma once

#include "framework/enums.h"
#include "framework/singleton.h"

namespace tarnwick {

// What the home screen itself puts into the EventHub's queue: the offer to resume a run, the guides, the
// day's gift mark and the finished main task. Each answers whether it took the screen.
class HomePopups : public Singleton<HomePopups> {
 public:
  // Queueing them again adds nothing.
  void AddEvent();

 private:
  template <GameGuideType Guide>
  bool LaunchGuide();
  bool OfferResume();
  bool MarkDailyGift();
  bool ShowMainTask();
  void Resume();
};

}  // namespace tarnwick
