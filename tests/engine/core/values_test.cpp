/*
 * Checks the value types and helpers: text formatting, dates and the clock, random ranges and the
 * ordered map. The tests compare results with fixed expectations. Those on the clock and on random
 * numbers first set the shared state that they read.
 */
#include <climits>
#include <set>

#include "engine/core/format.h"
#include "engine/core/ordered_map.h"
#include "engine/core/random.h"
#include "support/engine_test.h"

namespace engine {
namespace {

using testing::ElementsAre;
using Values = test::EngineTest;

enum class Fruit { Apple, Pear };
ENUM_NAMES(Fruit, Apple, Pear)
enum class Nameless { Seven = 7 };

// Spare arguments are ignored, and placeholders without an argument stay as written. The sign does
// not count towards the width, so -5 gives -05. 0.35f lies just below 0.35 but still rounds to
// 0.4, and -0.01 loses its minus when it rounds to zero. 90061 seconds are a day, an hour, a
// minute and a second, of which the format shows neither the day nor the sign.
TEST_F(Values, FormatFillsPlaceholdersAndKeepsStrayOnes) {
  const std::pair<std::string, const char*> cases[] = {
      {Format("{1}/{0}/{1}", 1, "b", "spare"), "b/1/b"},
      {Format("{0:D2}:{1:D2}:{2:D2}", 5, -5, 123), "05:-05:123"},
      {Format("{0} {1} {2} {3}", true, false, Fruit::Pear, Nameless::Seven), "True False Pear 7"},
      {Format("{0} {1} {2} {3} {4}", 0.1f, 3.f, 1 / 3.f, -0.f, 1e7f), "0.1 3 0.3333333 0 1E+07"},
      {Format("{0:f1} {1:F1} {2:f1}", 0.35f, -0.01, 2), "0.4 0.0 2.0"},
      {Format("{0:yyyy-MM-dd HH:mm:ss}", DateTime(2027, 1, 4, 19, 5, 9)), "2027-01-04 19:05:09"},
      {Format("{0:hh\\:mm\\:ss}", -TimeSpan::FromSeconds(90061)), "01:01:01"},
      {Format("{{0}} {1} {x} {} { {0} } {0", 4), "{0} {1} {x} {} { 4 } {0"},
  };
  for (const auto& [text, expected] : cases) EXPECT_EQ(text, expected);
}

TEST_F(Values, DatesFollowTheCalendarAndStopAtItsEnds) {
  EXPECT_EQ(DateTime::UnixEpoch().Ticks(), 621'355'968'000'000'000);
  EXPECT_EQ(DateTime(2028, 2, 28, 23).AddHours(1).Date(), DateTime(2028, 2, 29));
  EXPECT_EQ(DateTime(2027, 1, 3, 12).DayOfWeek(), 0);
  EXPECT_EQ(DateTime().AddDays(-1).ToString(), "0001-01-01 00:00:00");
  // Results past either end stop at the first or last moment, even for a number of days that no
  // 64-bit integer holds.
  EXPECT_EQ(DateTime(2027, 1, 1).AddDays(1e30).ToString(), "9999-12-31 23:59:59");
  EXPECT_EQ(DateTime::Parse("2027-01-04T09:00:00"), DateTime(2027, 1, 4, 9));
  for (const char* bad : {"", "2027-02-30", "2027-01-04T25:00:00", "2027-01-04 noon"})
    EXPECT_FALSE(DateTime::Parse(bad)) << bad;
}

TEST_F(Values, ASetClockMovesWithUnscaledFramesAndJumps) {
  Step(30);
  auto& clock = Service<WallClock>();
  clock.Set(DateTime(2027, 1, 4, 9), TimeSpan::FromHours(8));
  RunFor(2.5f);
  clock.Advance(TimeSpan::FromDays(1));
  // The 30 frames before Set do not count. The 2.5 seconds after it do, and the text drops the
  // half.
  EXPECT_EQ(DateTime::Now().ToString(), "2027-01-05 09:00:02");
  EXPECT_EQ(DateTime::UtcNow().Hour(), 1);
  EXPECT_EQ(DateTime::Now().ToUniversalTime(), DateTime::UtcNow());
}

TEST_F(Values, RandomRangesCoverTheirBoundsInEitherOrder) {
  Random::Seed(1);
  const auto drawn = [](int (*draw)(int, int), int from, int to) {
    std::set<int> seen;
    for (int i = 0; i < 200; ++i) seen.insert(draw(from, to));
    return seen;
  };
  EXPECT_THAT(drawn(Random::Range, -1, 2), ElementsAre(-1, 0, 1));
  EXPECT_THAT(drawn(Random::Range, 0, 0), ElementsAre(0));
  // Range leaves out its second bound, whichever is larger, so from 1 to 0 only 1 remains.
  EXPECT_THAT(drawn(Random::Range, 1, 0), ElementsAre(1));
  EXPECT_THAT(drawn(Random::RangeInclusive, 1, 3), ElementsAre(1, 2, 3));
  EXPECT_THAT(drawn(Random::RangeInclusive, 1, 0), ElementsAre(1));
  EXPECT_EQ(drawn(Random::RangeInclusive, INT_MIN, INT_MAX).size(), 200);

  // The comma makes sure that the seed is set before the draw.
  const float first = (Random::Seed(5), Random::Range(1.f, 0.5f));
  EXPECT_TRUE(first > 0.5f && first <= 1);
  Random::Seed(5);
  EXPECT_EQ(Random::Range(1.f, 0.5f), first);
}

TEST_F(Values, AnOrderedMapReusesTheLastFreedPlaceButItsCopyHasNone) {
  OrderedMap<int, int> map{{9, 0}, {3, 0}, {7, 0}, {1, 0}};
  map.erase(9);
  map.erase(7);
  auto copy = map;
  for (const int key : {20, 21, 22}) map[key] = copy[key] = key;
  // The erased 9 and 7 leave places 0 and 2 free. 20 takes place 2, the last freed, 21 takes place
  // 0, and 22 goes to the end. The copy closes the gaps, so all three go to its end.
  EXPECT_THAT(map.Keys(), ElementsAre(21, 3, 20, 1, 22));
  EXPECT_THAT(copy.Keys(), ElementsAre(3, 1, 20, 21, 22));

  for (const auto& [key, value] : map) {
    // Erasing during the walk must not disturb the elements still to come.
    if (value == 0) map.erase(key);
  }
  EXPECT_THAT(map.Values(), ElementsAre(21, 20, 22));
}

}  // namespace
}  // namespace engine
