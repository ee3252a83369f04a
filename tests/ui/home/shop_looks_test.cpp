/*
 * Drives the home screen by text commands and calls Look under a name at the moments worth
 * checking. The shop, the tasks, the wheel and the events are visited in turn within one test
 * body, so what one visit grants or spends carries over into the next. Progress is written
 * straight into the hub singletons between taps, which puts a look at the untouched state before
 * the grant and a look at the used state after it.
 */
#include "data/hubs/equip_hub.h"
#include "data/hubs/level_hub.h"
#include "data/hubs/online_hub.h"
#include "data/hubs/task_hub.h"
#include "data/hubs/user_hub.h"
#include "ui/looks_test.h"

namespace test {
namespace {

using namespace tarnwick;

// Both prefixes already hold the command word, so a caller appends a button's path and passes the
// result to Run.
const std::string kMenu = "tap MainView/SafeArea/DownInfo/Menu/";
const std::string kTop = "tap MainView/SafeArea/UpInfo/";

// Audits the shop, the wheel, the tasks and the endless road, both fresh and used.
class SlowShopLooks : public LooksTest {
 public:
  // The super box opens in a view of its own, so its name is passed in place of the default popup.
  void Take(const std::string& popup = "BoxGachaView") { Run("tap " + popup + "/GetBtn"); }

  void VisitShop() {
    const std::string list = "tap ShopView/SafeArea/ShopScroll/Viewport/Content/";
    Run(kMenu + "Shop");
    Look("shop-boxes");
    Run(list + "Box/Prompt/BoxInfoBtn");
    Look("shop-drops");
    Run("tap BoxDropView/SafeArea/BoxInfoShow/BG/Title/CloseBtn");
    Run("until !BoxDropView");
    // Granted only now, so that the two looks above show the shop with the balance the player came
    // with.
    UserHub::Ins().AddAdCoupon(9);
    UserHub::Ins().AddItemNum(ItemID::Diamond, 500);
    Run(list + "Box/Goods/SuperBox/ADBtn");
    Run("wait 0.5");
    Look("shop-opening");
    Take("BoxAnimView");
    // As in ScrollToCoins of the shop tests, the plus beside the coins brings the lower goods
    // within reach of a tap.
    Run(kTop + "Currency/Coin/AddBtn");
    Run("wait 0.1");
    for (const char* card : {"Daily/Goods/#1", "Coin/Goods/LittleCoin"}) {
      Run(list + card + "/BuyBtn");
      Take();
    }
    Look("shop-goods");
  }

  void VisitTasks() {
    Run(kMenu + "Level");
    Run(kTop + "Level/TaskBtn");
    Look("tasks-new");
    // Makes a used page out of the one just looked at: 45 weekly points, the first weekly box
    // booked as taken, and 15 passed levels reported to the tasks.
    TaskHub::Ins().TaskData().SetWeekPointNum(45);
    TaskHub::Ins().SuccessGetWeekNode(1);
    TaskHub::Ins().CompleteTask(TaskEventType::PassLevel, 15);
    Run("tap TaskView/SafeArea/DownInfo/WeekBtn");
    Run("tap TaskView/SafeArea/MiddleInfo/Task/Progress/ProgressBG/Node/Node5");
    Look("tasks-week");
    // Closes an open box preview, which would otherwise stay up.
    Run("tap TaskView/NullClick");
    OnlineHub::Ins().OnlineData().SetOnlineTime(400);
    OnlineHub::Ins().SuccessGetReward(1);
    Run("tap TaskView/SafeArea/DownInfo/OnlineBtn");
    Look("tasks-online");
    Run("tap TaskView/SafeArea/ExitBtn");
    Run("until !TaskView");
  }

  void VisitWheel() {
    Run(kTop + "Level/PrizeWheelBtn");
    Look("wheel-new");
    Run("tap PrizeWheelView/SafeArea/BG/RefreshBtn");
    // Two spins: the first is only waited for and claimed, while the second is looked at as it
    // turns, when it has won and after the claim. The first popup must be taken before the other
    // button can be tapped.
    Run("tap PrizeWheelView/SafeArea/Down/RightBtn");
    Run("until BoxGachaView");
    Take();
    Run("tap PrizeWheelView/SafeArea/Down/LeftBtn");
    Look("wheel-spinning");
    Run("until BoxGachaView");
    Look("wheel-won");
    Take();
    Look("wheel-after");
    Run("tap PrizeWheelView/SafeArea/BG/CloseBtn");
    Run("until !PrizeWheelView");
  }

  void VisitEvents() {
    for (int level = 1; level < 5; ++level) LevelHub::Ins().SetPassNode(level, 3);
    EquipHub::Ins().AutoEquip();
    Run(kMenu + "Activity");
    Look("events");
    Run("tap ActivityView/SafeArea/ActivityCell/StartBtn");
    Look("endless-new");
    // Set after the endless-new look, which must show the popup without this progress.
    LevelHub::Ins().SetEndlessWave(16);
    Run("tap EndlessPopView/SafeArea/Middle/BoxRight");
    Run("tap EndlessPopView/SafeArea/Middle/Progress/Node3");
    Look("endless-earned");
  }
};

TEST_P(SlowShopLooks, PassTheAudit) {
  VisitShop();
  VisitTasks();
  VisitWheel();
  VisitEvents();
}

INSTANTIATE_LOOKS(SlowShopLooks);

}  // namespace
}  // namespace test
