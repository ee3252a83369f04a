/*
 * Checks in which order the queue asks its events, when it stops, and that its delays ignore the
 * time scale. Each fake event adds its letter to a string, which thus records who was asked and
 * when.
 */
#include "ui/home/hub/event_hub.h"

#include "support/engine_test.h"

namespace test {
namespace {

using namespace tarnwick;

using EventHubTest = EngineTest;

TEST_F(EventHubTest, StopsAtTheFirstTakerAndForgetsTemporaryEventsAllTheSame) {
  std::string asked;
  bool guideIsDue = true;
  const auto event = [&](char name, const bool* takes = nullptr) {
    return EventHub::Event::Unowned([&asked, name, takes] {
      asked += name;
      return takes && *takes;
    });
  };
  EventHub& queue = EventHub::Instance();
  const auto repeated = event('r');
  // The flag true makes this event temporary. It is dropped after the first round although g took
  // that round before t was asked, so t is missing from the second one.
  queue.AddEvent(EventPriority::Normal, event('t'), true);
  queue.AddEvent(EventPriority::Normal, event('n'), false);
  queue.AddEvent(EventPriority::High, event('g', &guideIsDue), false);
  queue.AddEvent(EventPriority::High, event('h'), false);
  queue.AddEvent(EventPriority::Risk, repeated, false);
  queue.AddEvent(EventPriority::Risk, repeated, false);

  EXPECT_TRUE(queue.ExecuteEvent());
  EXPECT_EQ(std::exchange(asked, {}), "rg");
  Step(3);
  guideIsDue = false;
  EXPECT_FALSE(queue.ExecuteEvent());
  EXPECT_EQ(asked, "rghn");
}

TEST_F(EventHubTest, DelaysRunOnRealTime) {
  Time::SetScale(0);
  int calls = 0;
  EventHub::Instance().DelayExecuteEvent(Action::Unowned([&] { ++calls; }), 0.5f);
  // With game time stopped, the call still comes between 0.4 and 0.6 seconds.
  RunFor(0.4f);
  EXPECT_EQ(calls, 0);
  RunFor(0.2f);
  EXPECT_EQ(calls, 1);
}

}  // namespace
}  // namespace test
