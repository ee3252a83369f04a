/*
 * Plays the shop tab through real taps and checks what changes in balances, locks and labels.
 * Balances are set to exact amounts first, so that a double charge, a missing charge or a wrongful
 * sale shows up as a different remainder. Double taps stand for an impatient player: the second
 * lands on whatever the first has brought up and must not buy again. Daily limits and cooldowns
 * are tested by moving the wall clock and then running frames, so that the screen catches up
 * before it is read.
 */
#include <nlohmann/json.hpp>

#include "data/hubs/shop_hub.h"
#include "data/hubs/task_hub.h"
#include "engine/assets/package.h"
#include "engine/core/application.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "support/edited_package.h"
#include "ui/home/shop/box_anim_view.h"
#include "ui/home/workshop_test.h"

namespace test {
namespace {

using namespace tarnwick;

// These are bare paths, since Press and Expect add the command word and IsOn and IsLocked look the
// path up directly.
const std::string kList = "ShopView/SafeArea/ShopScroll/Viewport/Content/";
const std::string kBigBox = kList + "Box/Goods/BigBox/BuyBtn";
const std::string kSuperBox = kList + "Box/Goods/SuperBox/";
const std::string kRefresh = kList + "Daily/Prompt/RefreshBtn";
const std::string kCoins = kList + "Coin/Goods/";
const std::string kOpened = "BoxAnimView/GetBtn";

class ShopScreensTest : public WorkshopTest {
 public:
  // The base constructor has already booted the game, so the menu is there to tap and each test
  // begins in the shop.
  ShopScreensTest() { OpenTab("Shop"); }

  static ShopData& Shop() { return ShopHub::Ins().ShopData(); }
  // Goods ids count from 1 and child indexes from 0, so goods 4 is found at "#3".
  static std::string Goods(int id) { return Format("{0}Daily/Goods/#{1}/BuyBtn", kList, id - 1); }
  void ScrollToCoins() { Press("MainView/SafeArea/UpInfo/Currency/Coin/AddBtn"); }
  // Works only for a box that does open, because the second double tap looks up a button of the
  // box view. The wait of 1.3 seconds lets the opening play out, so that the first of those taps
  // takes the items.
  void OpenBox(const std::string& button) {
    DoubleTap(button);
    RunFor(1.3f);
    DoubleTap(kOpened);
    OpenTab("Shop");  // the second tap fell on the tab bar
  }
  // For purchases that go through: the reward popup must be up for its button to be found.
  // Purchases that should be refused use Press instead.
  void Buy(const std::string& button) {
    DoubleTap(button);
    DoubleTap("BoxGachaView/GetBtn");
  }
};

TEST_F(ShopScreensTest, TheBigBoxIsFreeOnceAndThenPaidForWhenItsItemsAreTaken) {
  User().SetDiamondNum(100);
  Shop().SetBigBoxFreeNum(1);
  Press(kBigBox);
  RunFor(0.6f);
  // The view must survive a tap this early. After 0.3 seconds more the fifth item is in its place,
  // and the next tap takes the items.
  Tap(kOpened);
  ASSERT_TRUE(IsShown<BoxAnimViewController>());
  EXPECT_FALSE(IsOn("BoxAnimView/SuperBoxAnim"));
  RunFor(0.3f);
  EXPECT_EQ(play::RequirePath("BoxAnimView/Board/Content/#4")->AnchoredPosition(), Vec2(-291, 355.5f));
  Tap(kOpened);
  // The free opening leaves all 100 diamonds, and the button now asks for 70.
  EXPECT_EQ(User().GetDiamondNum(), 100);
  Expect(kBigBox + "/Cost", "70");

  // Read after the free box was taken, so the 100 coins checked below come from the paid box
  // alone. That box leaves 100 - 70 = 30 diamonds, too few for another, hence the lock. The
  // balances are checked after a reboot to show that they were saved.
  const int coins = User().GetCoinNum();
  OpenBox(kBigBox);
  EXPECT_TRUE(IsLocked(kBigBox));
  Expect(kList + "Box/Prompt/Level/BG/Slider/Text", "20/50");
  Reboot();
  EXPECT_EQ(User().GetDiamondNum(), 30);
  EXPECT_EQ(User().GetCoinNum(), coins + 100);
}

TEST_F(ShopScreensTest, SuperBoxesRaiseTheLevelAndTheFreeOneComesBackAtMidnight) {
  User().SetDiamondNum(200);
  User().AddAdCoupon(1);
  Shop().SetSuperBoxFreeNum(1);
  // The first box goes for the coupon and the second for all 200 diamonds, which leaves both
  // buttons locked.
  OpenBox(kSuperBox + "ADBtn");
  OpenBox(kSuperBox + "BuyBtn");
  EXPECT_EQ(User().GetDiamondNum(), 0);
  EXPECT_TRUE(IsLocked(kSuperBox + "ADBtn"));
  EXPECT_TRUE(IsLocked(kSuperBox + "BuyBtn"));
  Expect(kList + "Box/Prompt/Level/BG/LevelText", "LV2");

  const std::string pages = "BoxDropView/SafeArea/BoxInfoShow/BG/";
  Press(kList + "Box/Prompt/BoxInfoBtn");
  Expect(pages + "Content/BigBox/Drop/#0/Num", "X10");
  // The pages open at the current level, 2. The first press goes to level 1, and the second must
  // stay there, as no lower page exists.
  Press(pages + "PageCtrl/Left");
  Press(pages + "PageCtrl/Left");
  Expect(pages + "PageCtrl/LevelText", "Lv.1");
  Expect(pages + "Content/BigBox/Drop/#0/Num", "X8");

  EXPECT_TRUE(IsOn(kSuperBox + "RefrashTime"));
  PassMidnight();
  EXPECT_FALSE(IsLocked(kSuperBox + "ADBtn"));
  EXPECT_FALSE(IsOn(kSuperBox + "RefrashTime"));
}

TEST_F(ShopScreensTest, TheCountdownToTheDailyResetShowsEachUnitWithoutLeadingZeros) {
  const engine::DateTime now = engine::DateTime::Now();
  const engine::TimeSpan leftToMidnight = now.Date().AddDays(1) - now;
  // Puts the clock at 20:56:00. The minutes may then read 3 or 4, because frames run for 1.5
  // seconds and the countdown aims slightly past midnight. A padded hour or minute, such as
  // "3:04", fails the pattern.
  engine::Service<engine::WallClock>().Advance(leftToMidnight -
                                               engine::TimeSpan::FromSeconds(3 * 3600 + 4 * 60));
  RunFor(1.5f);
  const auto text = play::RequirePath(kList + "Daily/Prompt/RefreshTime/Time")->Get<engine::Text>();
  EXPECT_THAT(text->GetText(), testing::MatchesRegex("Resets in 3:[34]:[0-9]+"));
}

// The countdown aims a few seconds past midnight, so the seconds after the day's reset lie a whole day before
// the next one.
TEST_F(ShopScreensTest, TheCountdownReadsAWholeDayJustAfterTheReset) {
  const engine::DateTime midnight = engine::DateTime::Now().Date().AddDays(1);
  const struct {
    // Seconds relative to midnight. From -4, the 1.5 seconds of frames leave 2.5, and the reading
    // of 7 to 9 contains the extra seconds that the countdown aims past midnight. From 1, it must
    // have jumped to 24 hours instead of running out those extra seconds. The offsets rise, so the
    // clock moves only forward.
    int fromMidnight;
    const char* shown;
  } cases[] = {{-4, "Resets in 0:0:[789]"}, {1, "Resets in 24:0:[0-4]"}};
  const auto text = play::RequirePath(kList + "Daily/Prompt/RefreshTime/Time")->Get<engine::Text>();
  for (const auto& at : cases) {
    engine::Service<engine::WallClock>().Advance(midnight.AddSeconds(at.fromMidnight) -
                                                 engine::DateTime::Now());
    RunFor(1.5f);
    EXPECT_THAT(text->GetText(), testing::MatchesRegex(at.shown)) << at.fromMidnight << " s from midnight";
  }
}

TEST_F(ShopScreensTest, AnEmptyBoxCanStillBeClosed) {
  int payments = 0;
  // With no items to reveal, a single tap at 0.6 seconds closes the view, and the payment callback
  // must still run exactly once.
  UIManager::Ins().Show<BoxAnimViewController>(
      {ItemCounts{}, ShopType::BigBox, RewardHelp{Action::Unowned([&] { ++payments; })}});
  RunFor(0.6f);
  Tap(kOpened);
  EXPECT_FALSE(IsShown<BoxAnimViewController>());
  EXPECT_EQ(payments, 1);
}

TEST_F(ShopScreensTest, GoodsSellOnceToWhoeverCanPayAndReturnAtMidnight) {
  ScrollToCoins();
  const auto goods = ShopHub::Ins().GetGoodsData(4);
  const int item = goods->ItemID();
  const int held = User().GetItemNum(item);
  // One coin short, so no popup may open. The single coin added below makes the exact price, and
  // the purchase then leaves 0.
  User().SetCoinNum(goods->ItemPrice() - 1);
  Press(Goods(4));
  EXPECT_FALSE(IsShown<BoxGachaViewController>());

  User().AddItemNum(ItemID::Coin, 1);
  Buy(Goods(4));
  EXPECT_EQ(User().GetCoinNum(), 0);
  EXPECT_EQ(User().GetItemNum(item), held + 8);
  EXPECT_FALSE(IsOn(Goods(4)));
  PassMidnight();
  EXPECT_TRUE(IsOn(Goods(4)));
}

TEST_F(ShopScreensTest, GoodsTakenAfterMidnightArePaidForAndLeaveTodaysOnSale) {
  ScrollToCoins();
  User().SetCoinNum(ShopHub::Ins().GetGoodsData(4)->ItemPrice());
  // The popup stays open across midnight. Taking it then must still charge the price, yet must not
  // mark the new day's goods 4 as sold.
  Press(Goods(4));
  PassMidnight();
  Press("BoxGachaView/GetBtn");
  EXPECT_EQ(User().GetCoinNum(), 0);
  EXPECT_TRUE(IsOn(Goods(4)));
}

TEST_F(ShopScreensTest, WhatAVideoBuysCoolsDown) {
  User().AddAdCoupon(5);
  const int coupons = User().GetItemNum(ItemID::AdCoupon);
  // Two taps may use up one refresh, one coupon and one step of the daily task, no more.
  DoubleTap(kRefresh);
  Expect(kRefresh + "/Text", "Refresh 19/20");
  EXPECT_EQ(TaskHub::Ins().GetDayTaskNum(TaskEventType::RefrashShop), 1);
  ScrollToCoins();
  const std::string littleCoin = kCoins + "LittleCoin/BuyBtn";
  Buy(Goods(1));
  Buy(littleCoin);
  // One coupon each for the refresh, goods 1 and the small coin pack.
  EXPECT_EQ(User().GetItemNum(ItemID::AdCoupon), coupons - 3);

  const auto locks = [&] { return std::array{IsLocked(kRefresh), IsLocked(littleCoin), IsLocked(Goods(1))}; };
  // The order is refresh, coin pack, goods. About 61 seconds later the first two are free again,
  // while the goods need the second minute as well.
  EXPECT_EQ(locks(), (std::array{true, true, true}));
  Play("clock 60");
  RunFor(1.1f);
  EXPECT_EQ(locks(), (std::array{false, false, true}));
  Play("clock 60");
  RunFor(1.1f);
  EXPECT_EQ(locks(), (std::array{false, false, false}));
}

// A button that a video pays for says "x1" beside a coupon while the player holds one, and takes that one.
TEST_F(ShopScreensTest, EveryVideoButtonSaysWhatItTakes) {
  struct VideoButton {
    std::string path;
    std::function<void()> open;  // brings the button on screen
    std::string taken;           // the button of the popup that it opens
  };
  const VideoButton buttons[] = {{kSuperBox + "ADBtn", [] {}, kOpened},
                                 {Goods(1), [this] { ScrollToCoins(); }, "BoxGachaView/GetBtn"},
                                 {"GarageView/SafeArea/bgD/Middle/GarageScroll/Viewport/Content/Health/ADBtn",
                                  [this] { OpenTab("Garage"); }, ""}};
  Shop().SetSuperBoxFreeNum(1);
  for (const auto& [path, open, taken] : buttons) {
    SCOPED_TRACE(path);
    open();
    // Added once the button is on screen, so the label has to change while it is visible; the
    // short run gives it frames to do so. Each pass must end with no coupons, or the next one
    // would start with a spare.
    User().AddAdCoupon(1);
    RunFor(0.1f);
    Expect(path, "x1");
    EXPECT_EQ(play::RequirePath(path)->Require<Image>("Icon")->GetSprite()->name, "coupon");
    Press(path);
    EXPECT_EQ(User().GetItemNum(ItemID::AdCoupon), 0);
    // The garage button brings up no popup, so there is nothing to claim.
    if (taken.empty()) continue;
    RunFor(1.3f);
    DoubleTap(taken);
    RunFor(0.4f);
  }
}

TEST_F(ShopScreensTest, CoinPacksCostTheirDiamonds) {
  // 199 is too little for the large pack, whose press must change nothing. The medium pack then
  // costs 60 once, despite the double taps, and leaves 139.
  User().SetDiamondNum(199);
  ScrollToCoins();
  const int coins = User().GetCoinNum();
  Press(kCoins + "LargeCoin/BuyBtn");
  Buy(kCoins + "MediumCoin/BuyBtn");
  EXPECT_EQ(User().GetDiamondNum(), 139);
  EXPECT_EQ(User().GetCoinNum(), coins + 1500);
}

// Content without the medium pack: the shop opens, names the missing row and sells the other packs.
TEST_F(ShopScreensTest, APackThatTheTablesLackIsNamedAndNotSold) {
  const std::string table = "Tables/shopgold_tbshopgold";
  auto rows = nlohmann::json::parse(engine::Package(engine::App().packageFolder).Read(table));
  auto kept = nlohmann::json::array();
  for (const auto& row : rows) {
    if (row.at("ID") != 102) kept.push_back(row);
  }
  const auto shortened = DataFolder() / "short";
  WriteEditedPackage(shortened, table, kept.dump());
  // Reboot would not do here: the package folder has to change between the relaunch and the boot,
  // so that the tables are loaded from the shortened copy.
  Relaunch();
  engine::App().packageFolder = shortened;
  BootGame();
  OpenTab("Shop");
  RunFor(0.1f);
  // Opening the shop must report the missing row exactly once. The check at the end accepts any
  // number of errors, even none, as long as each names that row.
  EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::HasSubstr("缺少ID为102")));

  User().SetDiamondNum(1000);
  ScrollToCoins();
  const int coins = User().GetCoinNum();
  // The button of the missing pack can still be tapped, but it must take no diamonds.
  Press(kCoins + "MediumCoin/BuyBtn");
  EXPECT_EQ(User().GetDiamondNum(), 1000);
  Buy(kCoins + "LargeCoin/BuyBtn");
  EXPECT_GT(User().GetCoinNum(), coins);
  EXPECT_THAT(TakeErrors(), testing::Each(testing::HasSubstr("缺少ID为102")));
}

}  // namespace
}  // namespace test
