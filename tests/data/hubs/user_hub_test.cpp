/*
 * Checks balances, gift boxes, weighted picks and the recovery of power over time. Balances are
 * held between 0 and INT_MAX, and spending is passed on to the task hub. Power is tested with a
 * controlled clock: time passes with or without a step, or between two starts, and both the amount
 * and the moment of full recovery must agree with it.
 */
#include "data/hubs/user_hub.h"

#include <climits>

#include "data/hub_test.h"
#include "data/hubs/task_hub.h"
#include "data/weighted_pick.h"
#include "shell/global_config.h"

namespace tarnwick {
namespace {

using testing::ElementsAre;
using testing::Pair;

class UserHubTest : public test::HubTest {
 protected:
  static UserHub& User() { return UserHub::Ins(); }
  static cfg::item::Item& GiftBox() {
    return Edit(*std::ranges::find(AllTabs().TbItem.DataList, static_cast<int>(ItemType::Gift),
                                   &cfg::item::Item::ItemType));
  }

  const int max = GlobalConfig::PowerMaxNum();
  const int tick = GlobalConfig::PowerRecoverTime();
};

TEST_F(UserHubTest, BalancesStopAtBothEndsAndSpendingIsReported) {
  const int start = User().GetCoinNum();
  EXPECT_EQ(start, GlobalConfig::ValueOf(101));
  // A negative balance is ignored, not stored as 0: the 50 coins below are added to the starting
  // sum.
  User().SetCoinNum(-1);
  User().AddItemNum(ItemID::Coin, 50);
  EXPECT_EQ(User().GetItemNum(ItemID::Coin), start + 50);

  // Overspending is logged and empties the balance, while the task hub counts the whole amount
  // asked for.
  User().SubCoinNum(start + 999);
  EXPECT_EQ(TakeErrors().size(), 1u);
  EXPECT_EQ(User().GetCoinNum(), 0);
  // The dictionary still holds the 50 received, so it is no source for the balance.
  EXPECT_EQ(User().GetItemDic().at(ItemID::Coin), 50);
  EXPECT_EQ(TaskHub::Ins().GetDayTaskNum(TaskEventType::ConsumedGold), start + 999);

  for (const int id : {ItemID::Coin, ItemID::Diamond, ItemID::AdCoupon, ItemID::Power}) {
    User().AddItemNum(id, INT_MAX);
    // The second grant would overflow an int and has to stop at INT_MAX. The weekly count of spent
    // gold below meets the same limit.
    User().AddItemNum(id, INT_MAX);
    EXPECT_EQ(User().GetItemNum(id), INT_MAX);
  }
  User().SubCoinNum(INT_MAX);
  EXPECT_EQ(TaskHub::Ins().GetWeekTaskNum(TaskEventType::ConsumedGold), INT_MAX);

  const int fragment = std::ranges::find(AllTabs().TbItem.DataList, static_cast<int>(ItemType::EquipFrag),
                                         &cfg::item::Item::ItemType)
                           ->ID;
  User().AddItemNum(fragment, 3);
  User().SubItemNum(fragment, 5);
  EXPECT_EQ(TakeErrors().size(), 1u);
  EXPECT_EQ(User().GetItemNum(fragment), 0);
}

TEST_F(UserHubTest, AGiftBoxIsGrantedAsItsContents) {
  auto& box = GiftBox();
  box.Giftbox = {{ItemID::AdCoupon, 1, 1}};
  EXPECT_THAT(User().ClassifyItem(box.ID, 2), ElementsAre(Pair(ItemID::AdCoupon, 2)));
  EXPECT_THAT(User().AddItemNum(box.ID, 3), ElementsAre(Pair(ItemID::AdCoupon, 3)));
  // Only the contents arrive; the box itself is not kept as an item.
  EXPECT_EQ(std::pair(User().GetAdCoupon(), User().GetItemNum(box.ID)), std::pair(3, 0));
  EXPECT_TRUE(User().AddItemNum(-7, 1).empty());

  // Quality names the item inside, so the box now contains itself. Unpacking must end with an
  // error and not recurse.
  box.Giftbox[0].Quality = box.ID;
  User().AddItemNum(box.ID, 1);
  EXPECT_THAT(TakeErrors(), ElementsAre(testing::HasSubstr("without end")));
}

TEST_F(UserHubTest, AWeightedPickGivesTheLastEntrysOutcomeToTheFirst) {
  struct Entry {
    int Chance;
  };
  // The weights sum to 4. The first entry wins with its own 1 and the last entry's 1, half of 4000
  // picks. The margin of 150 is more than four standard deviations (about 32).
  const std::vector<Entry> entries{{1}, {0}, {2}, {1}};
  std::array<int, 4> wins{};
  for (int i = 0; i < 4000; ++i) ++wins[WeightedPick(entries) - entries.data()];
  EXPECT_NEAR(wins[0], 2000, 150);
  EXPECT_EQ(wins[1] + wins[3], 0);
}

TEST_F(UserHubTest, PowerCreditsEveryMissedTickAndKeepsTheRemainder) {
  // Time that passes while power is full earns nothing: recovery counts five whole ticks from the
  // moment of spending.
  PassSeconds(tick * 0.9);
  User().SubPowerNum(5);
  const DateTime spent = DateTime::Now();
  EXPECT_EQ(User().UserData().PowerRecoverTime(), spent.AddSeconds(5 * tick));

  PassSeconds(tick * 2.5);
  Step(2);
  // Of 2.5 ticks two are credited, so 5 missing becomes 3. The half tick is kept: the next point
  // falls due 3 ticks after the spending, and the time of full recovery does not move.
  EXPECT_EQ(User().GetPowerNum(), max - 3);
  EXPECT_EQ(User().PowerTime, spent.AddSeconds(3 * tick));
  EXPECT_EQ(User().UserData().PowerRecoverTime(), spent.AddSeconds(5 * tick));

  // No step has run since this tick fell due, as in a settlement.
  PassSeconds(tick);
  // The tick that fell due is credited before the added point, so 3 missing becomes 1.
  User().AddPowerNum(1);
  EXPECT_EQ(User().GetPowerNum(), max - 1);

  PassSeconds(tick * 1000.0);
  Step(2);
  EXPECT_EQ(User().GetPowerNum(), max);
}

TEST_F(UserHubTest, AStartRestoresPowerButNeverLowersIt) {
  struct Case {
    const char* what;
    int stored, ticksAway, atStart, afterAStep;  // Power is counted from the maximum.
  };
  // With 10 missing and 3.25 ticks away, the start credits 3 and the steps one more. Power above
  // the maximum is neither cut nor raised, and a clock set back takes nothing away.
  for (const Case& c : std::initializer_list<Case>{{"partly restored", -10, 3, -7, -6},
                                                   {"full", -10, 50, 0, 0},
                                                   {"above the maximum", 9, 1, 9, 9},
                                                   {"clock set back", -10, -4, -10, -10},
                                                   {"set back above the maximum", 9, -12, 9, 9},
                                                   {"set back by years", -1, -2'000'000, -1, -1}}) {
    // Filling up first keeps the recovery left by the case before out of this one.
    User().SetPowerNum(max);
    User().SetPowerNum(max + c.stored);
    Reopen(DateTime::Now().AddSeconds((c.ticksAway + 0.25) * tick));
    EXPECT_EQ(User().GetPowerNum(), max + c.atStart) << c.what;
    Step(2);
    EXPECT_EQ(User().GetPowerNum(), max + c.afterAStep) << c.what;
    const double ticksToFull = (User().UserData().PowerRecoverTime() - DateTime::Now()).TotalSeconds() / tick;
    // Where power is still missing, the time to full must be one tick for each missing point, even
    // after the clock was set back by years.
    if (c.afterAStep < 0) {
      EXPECT_NEAR(ticksToFull, -c.afterAStep, 0.01) << c.what;
    }
  }
}

}  // namespace

}  // namespace tarnwick
