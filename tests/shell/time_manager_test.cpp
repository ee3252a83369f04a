/*
 * Runs simulated frames to show that second and minute events follow scaled time, while the wall
 * clock moves on even at scale zero.
 */
#include "shell/time_manager.h"

#include "framework/messages/user_event_define.h"
#include "support/engine_test.h"

namespace tarnwick {
namespace {

using Ticks = test::EngineTest;

TEST_F(Ticks, CountScaledTimeAndRefreshTheCachedClock) {
  Service<WallClock>().Set(DateTime(2027, 1, 4));
  const TimeManager& clock = Modules().Create<TimeManager>();
  int seconds = 0, minutes = 0;
  EventGroup events;
  events.Listen<UserEventDefine::SecondEvent>(this, [&] { ++seconds; });
  events.Listen<UserEventDefine::MinutesEvent>(this, [&] { ++minutes; });

  Time::SetScale(0);
  RunFor(120.5f);
  EXPECT_EQ(seconds, 0);
  EXPECT_EQ(clock.GetServerDateTime(false), DateTime(2027, 1, 4));
  EXPECT_EQ(clock.GetServerDateTime(true).Minute(), 2);

  Time::SetScale(1);
  RunFor(62);
  EXPECT_NEAR(seconds, 61, 1);
  EXPECT_EQ(minutes, 1);
  // The wall clock has run 120.5 + 62 = 182.5 seconds from midnight, unscaled stretch included,
  // which makes 00:03:02.
  EXPECT_EQ(clock.GetServerDateTime(false).Minute(), 3);
}

}  // namespace
}  // namespace tarnwick
