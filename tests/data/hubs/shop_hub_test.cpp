/*
 * Buys goods, coins and boxes from the shop and spins the prize wheel, with table rows edited so
 * that each outcome is certain. A purchase runs in stages: a request, a video where one is the
 * price, a popup, and TakeReward(), which settles it. The tests look between these stages, since
 * the charge and the stock depend on when each one ends. The wheel tests draw from a seeded
 * generator and compare both the result and how many numbers were used.
 */
#include "data/hubs/shop_hub.h"

#include "data/hub_test.h"
#include "data/hubs/prize_wheel_hub.h"
#include "data/hubs/task_hub.h"
#include "data/hubs/user_hub.h"
#include "engine/core/event_bus.h"
#include "engine/core/random.h"
#include "framework/messages/shop_event_define.h"

namespace tarnwick {
namespace {

using engine::Random;
using testing::ElementsAre;
using testing::Pair;

// Binds both hubs when the fixture is built, which suits these tests because none of them starts
// the hubs again.
class ShopHubTest : public test::HubTest {
 protected:
  // Makes a slot that costs this currency sell two coupons, and rolls the goods.
  cfg::shopday::ShopDay& Offer(ShopCostType currency, int price, int buys) {
    // The first slot with this currency is taken unchecked, so the table must have one. Its single
    // entry makes the roll certain.
    auto& row = Edit(*std::ranges::find(AllTabs().TbShopDay.DataList, static_cast<int>(currency),
                                        &cfg::shopday::ShopDay::CostType));
    row.Itemlist = {{ItemID::AdCoupon, 2, price, 1}};
    row.BuySale.clear();
    row.BuyMax = buys;
    shop.RefreshGoods(true);
    return row;
  }

  static cfg::gacha::Gacha& FirstBox(ShopType type) {
    return Edit(*std::ranges::find_if(AllTabs().TbGacha.DataList, [type](const auto& row) {
      return row.Boxlevel == 1 && ShopType{row.BoxType} == type;
    }));
  }

  ShopHub& shop = ShopHub::Ins();
  UserHub& user = UserHub::Ins();
};

TEST_F(ShopHubTest, ADiscountIsRoundedUpExactly) {
  auto& row = Offer(ShopCostType::Diamond, 0, 1);
  // The sale is the percentage to pay: 99 at 85 is 84.15 and becomes 85, while 50 at 30 is exactly
  // 15 and must not be lifted to 16 by a floating-point remainder.
  for (const auto& [price, sale, charged] : {std::tuple(100, 60, 60), {50, 30, 15}, {99, 85, 85}}) {
    row.Itemlist[0].Price = price;
    row.BuySale = {{sale, 1}};
    shop.RefreshGoods(true);
    EXPECT_EQ(shop.GetGoodsData(row.ID)->ItemPrice(), charged);
  }
}

TEST_F(ShopHubTest, GoodsCostThePriceThatWasTestedAndOnlyOnceTaken) {
  auto& row = Offer(ShopCostType::Diamond, 30, 1);
  user.SetDiamondNum(29);
  EXPECT_FALSE(shop.BuyGoods(row.ID));
  user.SetDiamondNum(100);
  EXPECT_TRUE(shop.BuyGoods(row.ID));
  // The purchase is accepted, but nothing is charged before the reward is taken.
  EXPECT_EQ(user.GetDiamondNum(), 100);

  // The price changes and the goods are rolled again while the popup is open. The charge is still
  // the 30 that was tested, leaving 70.
  row.Itemlist[0].Price = 90;
  shop.RefrashAllDailyShopData();
  Presenter().TakeReward();
  EXPECT_EQ(std::pair(user.GetDiamondNum(), user.GetAdCoupon()), std::pair(70, 2));
}

TEST_F(ShopHubTest, ARefreshRestocksOnlyUnlimitedSlots) {
  // A limit of 0 means no limit: the slot is sold after one purchase and restocked by the refresh.
  // With a limit of 1 it stays sold at its old price. With 3 it keeps its 2 remaining buys and
  // only takes the new price.
  for (const auto& [buys, buysLeft, isSoldOut, price] :
       {std::tuple(0, 0, false, 5), {1, 0, true, 0}, {3, 2, false, 5}}) {
    auto& row = Offer(ShopCostType::Diamond, 0, buys);
    const auto slot = shop.GetGoodsData(row.ID);
    shop.BuyGoods(row.ID);
    Presenter().TakeReward();
    EXPECT_EQ(slot->IsSell(), buys <= 1);
    row.Itemlist[0].Price = 5;
    shop.RefreshDailyGoods();
    EXPECT_EQ(std::tuple(slot->BuyNum(), slot->IsSell(), slot->ItemPrice()),
              std::tuple(buysLeft, isSoldOut, price));
  }
}

TEST_F(ShopHubTest, AVideoPaysOnlyWhenWatchedAndStartsACooldown) {
  auto& row = Offer(ShopCostType::Ad, 0, 2);
  row.BuyCd = 300;
  shop.BuyGoods(row.ID);
  // A video that is broken off brings no reward, and the same goods can be asked for again.
  Presenter().FinishVideo(false);
  EXPECT_FALSE(Presenter().popup);
  shop.BuyGoods(row.ID);
  Presenter().FinishVideo(true);
  Presenter().TakeReward();
  // The cooldown covers 299 seconds and is over at exactly 300.
  EXPECT_TRUE(shop.IsGoodsAdCD(row.ID, DateTime::Now().AddSeconds(299)));
  EXPECT_FALSE(shop.IsGoodsAdCD(row.ID, DateTime::Now().AddSeconds(300)));

  shop.ShopData().SetCoinNum(1);
  shop.BuyCoin(ShopType::LittleCoin);
  Presenter().FinishVideo(true);
  EXPECT_TRUE(Presenter().popup && shop.IsLittleCoinAdCD());
  shop.BuyCoin(ShopType::LittleCoin);
  EXPECT_FALSE(Presenter().video);
}

TEST_F(ShopHubTest, ABoxIsPaidWithAFreeOpeningBeforeDiamonds) {
  auto& box = FirstBox(ShopType::BigBox);
  // Without experience the box level stays at 1, so each opening uses this row.
  box.AddExp = 0;
  box.Extrareward = {{ItemID::Power, 3}};
  // Two draws of one Power each, added to the extra 3, give the single entry of 5 expected below.
  box.Gachachance = {{3, 10000, 2}};
  box.Itemlist3 = {{ItemID::Power, 1}};
  shop.ShopData().SetBigBoxFreeNum(1);
  user.SetDiamondNum(box.Cost);
  // The first opening is free and leaves the diamonds alone; the second spends them all. In
  // between, a request is refused while a popup waits, even though the diamonds would cover it.
  for (const int diamondsLeft : {box.Cost, 0}) {
    EXPECT_TRUE(shop.BuyBox(ShopType::BigBox, false));
    EXPECT_FALSE(shop.BuyBox(ShopType::BigBox, false));
    EXPECT_THAT(Presenter().popup->items, ElementsAre(Pair(ItemID::Power, 5)));
    Presenter().TakeReward();
    EXPECT_EQ(user.GetDiamondNum(), diamondsLeft);
  }
  EXPECT_FALSE(shop.BuyBox(ShopType::BigBox, false));
}

TEST_F(ShopHubTest, ASuperBoxCountsAsATaskAndRaisesOneBoxLevelAtMost) {
  // Far more experience than one level needs. The level still goes only from 1 to 2, and the
  // remainder is kept as experience.
  FirstBox(ShopType::SuperBox).AddExp = 100'000;
  shop.ShopData().SetSuperBoxFreeNum(1);
  EXPECT_TRUE(shop.BuyBox(ShopType::SuperBox, true));
  Presenter().FinishVideo(true);
  Presenter().TakeReward();
  EXPECT_FALSE(shop.BuyBox(ShopType::SuperBox, true));
  EXPECT_EQ(TaskHub::Ins().GetDayTaskNum(TaskEventType::SuperBox), 1);
  EXPECT_EQ(shop.GetBoxLevel(), 2);
  EXPECT_EQ(shop.ShopData().BoxExp(), 100'000 - AllTabs().TbGachaUp.Get(1).NeedExp);
}

// A saved box level beyond the box table opens nothing and costs nothing, but counts as a try that the shop
// hears of, as a real opening would be.
TEST_F(ShopHubTest, ABoxLevelWithoutABoxOpensNothingButTellsTheShop) {
  // Declared before the event group, so that it outlives the listener that writes to it by
  // reference.
  std::vector<ShopType> heard;
  EventGroup events;
  events.Listen<ShopEventDefine::BuyBox>(
      this, [&](const ShopEventDefine::BuyBox& buy) { heard.push_back(buy.ShopType); });
  shop.ShopData().SetBoxLevel(999);
  user.SetDiamondNum(1000);
  EXPECT_TRUE(shop.BuyBox(ShopType::BigBox, false));
  EXPECT_TRUE(shop.BuyBox(ShopType::SuperBox, true));
  EXPECT_THAT(heard, ElementsAre(ShopType::BigBox, ShopType::SuperBox));
  EXPECT_FALSE(Presenter().popup);
  EXPECT_EQ(user.GetDiamondNum(), 1000);
  EXPECT_THAT(TakeErrors(), testing::IsEmpty());
}

using PrizeWheelTest = test::HubTest;

// Nothing is drawn first, as when midnight clears the wheel while it is open.
TEST_F(PrizeWheelTest, EachSlotIsWonOnceAndThenThereIsNone) {
  auto& wheel = PrizeWheelHub::Ins();
  auto& won = wheel.PrizeWheelData().GetList();
  const auto& rows = AllTabs().TbShopLucky.DataList;
  // A slot without weight is never drawn, so the wheel counts as finished with this one still
  // unwon.
  Edit(rows[1]).Weight = 0;
  // The result is optional: slot 0 is a real win, and only an empty result ends the loop. A draw
  // does not record itself, so the test adds it to the saved list.
  while (const auto slot = wheel.GetRewardIndex()) {
    ASSERT_FALSE(wheel.IsGetReward(*slot));
    won.push_back(*slot);
    EXPECT_EQ(wheel.IsGetAllReward(), won.size() == rows.size() - 1);
  }
  EXPECT_EQ(won.size(), rows.size() - 1);
  EXPECT_FALSE(wheel.IsGetReward(1));
}

TEST_F(PrizeWheelTest, APrizeStaysUntilTheWheelIsRolledAgain) {
  auto& wheel = PrizeWheelHub::Ins();
  auto& prizes = Edit(AllTabs().TbShopLucky.DataList[0]).Itemlist;
  prizes = {{1, 10, 0}, {2, 20, 5}};
  EXPECT_EQ(wheel.GetItemByIndex(0), (ItemData{2, 20}));
  // The prize already rolled stays although its weight is gone. Only the refresh rolls again, and
  // with no weight left it gives the empty prize {0, 1}.
  prizes[1].Weight = 0;
  EXPECT_EQ(wheel.GetItemByIndex(0), (ItemData{2, 20}));
  wheel.RefreshPrizeWheelData();
  EXPECT_EQ(wheel.GetItemByIndex(0), (ItemData{0, 1}));
}

// A prize is taken at the first number that its entry beats; a spin draws a number for every slot not won,
// those that weigh nothing included. What is left of the seeded sequence shows how many were drawn.
TEST_F(PrizeWheelTest, DrawsAsManyNumbersAsTheWalkTests) {
  auto& wheel = PrizeWheelHub::Ins();
  const auto& rows = AllTabs().TbShopLucky.DataList;
  // Starts the same sequence over, discards the given count of numbers and returns the next. The
  // hub used that many draws if its own next number is equal.
  const auto nextAfter = [](int draws, int total) {
    Random::Seed(11);
    for (int i = 0; i < draws; ++i) Random::RangeInclusive(1, total);
    return Random::Range(0, 1 << 30);
  };

  // The total weight is 10, so the first number always falls to the first entry, and the two
  // behind it cost no draw.
  Edit(rows[0]).Itemlist = {{1, 10, 10}, {2, 20, 0}, {3, 30, 0}};
  Random::Seed(11);
  EXPECT_EQ(wheel.GetItemByIndex(0), (ItemData{1, 10}));
  // Read before nextAfter() is called, because that seeds the generator again.
  const int afterPrize = Random::Range(0, 1 << 30);
  EXPECT_EQ(afterPrize, nextAfter(1, 10));

  for (const auto& row : rows) Edit(row).Weight = 0;
  // Slot 0 holds all the weight and wins, yet one number is drawn for each row of the table.
  Edit(rows[0]).Weight = 7;
  Random::Seed(11);
  EXPECT_EQ(wheel.GetRewardIndex(), 0);
  const int afterSpin = Random::Range(0, 1 << 30);
  EXPECT_EQ(afterSpin, nextAfter(std::ssize(rows), 7));

  // A cell beyond the table's slots shows no prize.
  EXPECT_EQ(wheel.GetItemByIndex(std::ssize(rows)), (ItemData{0, 1}));
}

}  // namespace

}  // namespace tarnwick
