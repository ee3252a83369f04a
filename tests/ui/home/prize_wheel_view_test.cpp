/*
 * Plays the prize wheel through its window and checks cells, ticks and buttons against the hub's
 * prizes and its list of won slots. A spin is started, its prize popup awaited, and the prize
 * taken, and only the last of these settles payment and winnings. Tests that need a known prize
 * first leave a single slot open. The others deal with what may happen in between: midnight, a
 * refresh of the prizes, or closing the window.
 */
#include "ui/home/wheel/prize_wheel_view.h"

#include "data/hubs/prize_wheel_hub.h"
#include "engine/ui/image.h"
#include "shell/global_config.h"
#include "ui/framework/item_cell.h"
#include "ui/home/rewards/box_gacha_view.h"
#include "ui/home/workshop_test.h"

namespace test {
namespace {

using namespace tarnwick;

const std::string kPaid = "PrizeWheelView/SafeArea/Down/LeftBtn";
const std::string kFree = "PrizeWheelView/SafeArea/Down/RightBtn";
const std::string kBoard = "PrizeWheelView/SafeArea/BG/";
constexpr int kSlots = 8;

class PrizeWheelViewTest : public WorkshopTest {
 public:
  static PrizeWheelData& Wheel() { return PrizeWheelHub::Ins().PrizeWheelData(); }
  void Open() { Press("MainView/SafeArea/UpInfo/Level/PrizeWheelBtn"); }
  // The first slot, which holds coins.
  static void LeaveOneSlot() {
    // Marks slots 1 to 7 as won, so the next spin can land on slot 0 alone and its prize is known
    // beforehand.
    for (int slot = 1; slot < kSlots; ++slot) Wheel().GetList().push_back(slot);
  }
  void AwaitPrize() { RunUntil(IsShown<BoxGachaViewController>); }
  void TakePrize() {
    AwaitPrize();
    // Tapped twice so that a prize paid per tap would show in the totals.
    DoubleTap("BoxGachaView/GetBtn");
    RunFor(1);
  }
  // The cells must show the hub's prizes, with a tick on as many.
  void ExpectWheel(int won) {
    ASSERT_EQ(Wheel().DailyItemDic().size(), kSlots);
    int ticks = 0;
    for (int slot = 0; slot < kSlots; ++slot) {
      const ObjectHandle cell = At(Format("{0}Wheel/{1}", kBoard, slot));
      EXPECT_EQ((ItemData{cell->Get<ItemCell>()->ItemID, cell->Get<ItemCell>()->ItemNum}),
                Wheel().DailyItemDic().at(slot));
      // An active tick adds 1 and an inactive one 0, so the sum is the number of ticked cells.
      ticks += cell->Require("Get")->IsActive();
    }
    EXPECT_EQ(ticks, won);
    EXPECT_EQ(std::ssize(Wheel().GetList()), won);
  }
};

TEST_F(PrizeWheelViewTest, ASpinIsPaidForWithItsPrizeAndTheLastOneFillsTheWheelAgain) {
  User().SetDiamondNum(GlobalConfig::PrizeWheelCost());
  LeaveOneSlot();
  Open();
  // Taken before the spin, since winning the last slot refills the wheel and may change what slot
  // 0 holds.
  const int coins = User().GetCoinNum() + Wheel().DailyItemDic().at(0).Num;
  DoubleTap(kPaid);
  EXPECT_TRUE(IsLocked(kBoard + "CloseBtn"));
  AwaitPrize();
  // The prize is on show but not taken, so the diamonds are still whole. They drop to 0 with
  // TakePrize, and the reboot confirms that this was saved.
  EXPECT_EQ(User().GetDiamondNum(), GlobalConfig::PrizeWheelCost());
  TakePrize();
  ExpectWheel(0);
  EXPECT_TRUE(IsLocked(kPaid));
  Reboot();
  EXPECT_EQ(User().GetDiamondNum(), 0);
  EXPECT_EQ(User().GetCoinNum(), coins);
}

// Locked, the gold button and the green one look the same.
TEST_F(PrizeWheelViewTest, TheVideoSpinIsOnceADayAndMidnightRedrawsTheWheel) {
  const auto look = [this](const std::string& button) { return At(button)->Get<Image>()->GetSprite(); };
  User().SetDiamondNum(0);
  User().AddAdCoupon(1);
  Open();
  Press(kFree);
  TakePrize();
  ExpectWheel(1);
  EXPECT_TRUE(IsLocked(kFree));
  EXPECT_TRUE(IsLocked(kPaid));
  EXPECT_EQ(look(kFree), look(kPaid));
  PassMidnight();
  ExpectWheel(0);
  EXPECT_FALSE(IsLocked(kFree));
  EXPECT_NE(look(kFree), look(kPaid));
}

// A coupon pays for the daily spin in place of the video, and the button must not call that free.
TEST_F(PrizeWheelViewTest, TheVideoSpinNamesTheCouponThatWillPayForIt) {
  const std::string label = kFree + "/Text";
  User().SetDiamondNum(0);
  User().AddAdCoupon(1);
  LeaveOneSlot();
  Open();
  RunFor(0.1f);
  EXPECT_EQ(TextAt(label), "x1");
  Press(kFree);
  TakePrize();
  EXPECT_EQ(User().GetAdCoupon(), 0);
  EXPECT_EQ(TextAt(label), "Free spin");
  User().AddAdCoupon(2);
  RunFor(0.1f);
  // Two coupons are held, yet the label stays at x1: it names the price of a spin, not the stock.
  EXPECT_EQ(TextAt(label), "x1");
}

TEST_F(PrizeWheelViewTest, ASpinOverMidnightGivesYesterdaysPrizeAndLeavesTodaysWheelWhole) {
  User().AddAdCoupon(1);
  LeaveOneSlot();
  Open();
  const int coins = User().GetCoinNum() + Wheel().DailyItemDic().at(0).Num;
  Press(kFree);
  // Midnight falls between the start of the spin and its prize. The coins must match the old slot
  // 0, and the new day must begin with no ticks and its daily spin unused.
  PassMidnight();
  TakePrize();
  EXPECT_EQ(User().GetCoinNum(), coins);
  ExpectWheel(0);
  EXPECT_FALSE(IsLocked(kFree));
}

TEST_F(PrizeWheelViewTest, NewPrizesDuringASpinAllowNoSecondSpinAndThenCoolDown) {
  User().SetDiamondNum(1000);
  User().AddAdCoupon(1);
  RunFor(1);
  Open();
  Press(kPaid);
  // Asks for new prizes while the wheel is turning. The paid button must stay locked through the
  // redraw, or a second spin could start on top of the first.
  Tap(kBoard + "RefreshBtn");
  EXPECT_TRUE(IsLocked(kPaid));
  EXPECT_TRUE(IsLocked(kBoard + "RefreshBtn"));
  EXPECT_TRUE(IsOn(kBoard + "Time"));
  TakePrize();
  ExpectWheel(1);

  Press(kBoard + "CloseBtn");
  // Moves the clock to within 15 s of the end of the cooldown, which has to hold for a reopened
  // window too.
  Play(Format("clock {0}", GlobalConfig::PrizeWheelRefreshCD() - 15));
  RunFor(1.1f);
  Open();
  EXPECT_TRUE(IsLocked(kBoard + "RefreshBtn"));
  RunUntil([] { return !IsLocked(kBoard + "RefreshBtn"); }, 15);
  EXPECT_FALSE(IsOn(kBoard + "Time"));
}

TEST_F(PrizeWheelViewTest, ClosingItStopsNobodyElsesRoutines) {
  bool hasRun = false;
  Open();
  // The routine belongs to Modules() and not to the wheel, so closing the window must not cancel
  // it.
  CallAfter(0.5, {&Modules(), [&] { hasRun = true; }});
  Press(kBoard + "CloseBtn");
  RunFor(0.2f);
  EXPECT_FALSE(IsShown<PrizeWheelController>());
  EXPECT_TRUE(hasRun);
}

}  // namespace
}  // namespace test
