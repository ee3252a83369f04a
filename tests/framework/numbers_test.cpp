/*
 * Pins how numbers and times are turned into text, and how stamps are compared by local day.
 */
#include "framework/date_utility.h"
#include "framework/math_util.h"
#include "support/engine_test.h"

namespace tarnwick {
namespace {

using Numbers = test::EngineTest;

// Digits are cut, not rounded, so 1999 gives 1.9k, and a zero decimal is dropped.
TEST_F(Numbers, LargeNumbersAreCutToOneDecimal) {
  const std::pair<int, const char*> cases[] = {
      {999, "999"},          {1034, "1k"},         {1999, "1.9k"},   {2300, "2.3k"},    {999999, "999.9k"},
      {123456789, "123.4m"}, {2147483647, "2.1g"}, {-1234, "-1.2k"}, {-100000, "-0.1m"}};
  for (const auto& [number, text] : cases) EXPECT_EQ(MathUtil::FormatNumber(number), text);
}

TEST_F(Numbers, TimestampsAreSecondsOrMillisecondsAndDaysAreLocal) {
  using namespace DateUtility;
  Service<WallClock>().Set(DateTime(2027, 1, 4, 1), TimeSpan::FromHours(8));
  const int64_t now = GetCurrentSeconds();
  EXPECT_EQ(FormatTime(now, false), DateTime(2027, 1, 3, 17));
  EXPECT_EQ(FormatTime(now * 1000, true), DateTime(2027, 1, 4, 1));
  // The clock stands at 01:00 local time, so 22 hours later is 23:00 on the same day, while two
  // hours earlier is the day before.
  EXPECT_TRUE(IsSameDay(now, now + 22 * 3600));
  EXPECT_FALSE(IsSameDay(now, now - 2 * 3600));
  EXPECT_EQ(GetTimeDifference(now, (now + 47 * 3600) * 1000), 1);
  EXPECT_EQ(GetDurationToNow(now + 5), 0);
  // Whole days are left out here, whereas ConvertSecondTime lets the hours pass 24.
  EXPECT_EQ(ConvertDuration2Now(now + 25 * 3600 + 7), "01:00:07");
  EXPECT_EQ(ConvertSecondTime(3599), "59:59");
  EXPECT_EQ(ConvertSecondTime(26 * 3600 + 5), "26:00:05");
}

}  // namespace
}  // namespace tarnwick
