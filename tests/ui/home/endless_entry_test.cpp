/*
 * Walks into an endless run through the real buttons and checks the popup's gate, its power bar
 * and its weekly reward boxes. Most tests call OpenEvents first and then press the start button on
 * the events tab. The last two reach the popup without that button, by a play command and by a
 * jump event. Widgets are read by path, while power, tasks and claimed boxes are set and read
 * through the hubs, so each press is checked against both the screen and the data.
 */
#include <nlohmann/json.hpp>

#include "config/chapter_tables.h"
#include "data/db/db_extension.h"
#include "data/hubs/equip_hub.h"
#include "data/hubs/task_hub.h"
#include "engine/assets/package.h"
#include "engine/core/application.h"
#include "engine/ui/image.h"
#include "framework/messages/user_event_define.h"
#include "shell/table_manager.h"
#include "support/edited_package.h"
#include "ui/framework/popups/prompt_view.h"
#include "ui/home/events/endless_pop_view.h"
#include "ui/home/rewards/box_gacha_view.h"
#include "ui/home/workshop_test.h"

namespace test {
namespace {

using namespace tarnwick;

const std::string kEnter = "ActivityView/SafeArea/ActivityCell/StartBtn";
const std::string kStart = "EndlessPopView/SafeArea/DownInfo/StartBtn";
const std::string kClose = "EndlessPopView/SafeArea/CloseBtn";
const std::string kBoxes = "EndlessPopView/SafeArea/Middle/";
const std::string kPowerBar = "MainView/SafeArea/UpInfo/Currency/Power";

class EndlessEntryTest : public WorkshopTest {
 public:
  // Passing chapter 4 opens the events tab, and filling the slots keeps the start button from
  // raising the equipment prompt in place of the popup. Both must come before the tab is opened
  // and pressed.
  void OpenEvents() {
    LevelHub::Ins().SetPassNode(4, 3);
    EquipHub::Ins().AutoEquip();
    OpenTab("Activity");
    RunFor(0.1f);
  }
  float Filled() const { return At(kBoxes + "Progress/Slider")->Get<Image>()->FillAmount(); }
};

// An empty slot stops the player on the events tab with a prompt. Too little power still lets the
// popup open and locks only its start button.
TEST_F(EndlessEntryTest, ARunNeedsFullSlotsAndPower) {
  OpenEvents();
  EquipHub::Ins().UnloadEquip(10001);
  Press(kEnter);
  EXPECT_TRUE(IsShown<PromptViewController>());
  UIManager::Ins().HideWindow<PromptViewController>();
  EquipHub::Ins().AutoEquip();
  RunFor(0.5f);

  const int cost = AllTabs().TbLevelEndless.Get(1).CostAp;
  // One point short of the cost is the nearest value that must lock the start. The point added
  // below reaches the cost exactly, so the button has to unlock at equality and without the popup
  // being reopened.
  User().SetPowerNum(cost - 1);
  Press(kEnter);
  EXPECT_TRUE(IsLocked(kStart));
  EXPECT_TRUE(IsOn(kPowerBar));
  User().AddPowerNum(1);  // as a video from the power bar's "+" gives, with this still open
  EXPECT_FALSE(IsLocked(kStart));
  Press(kClose);
  // Over the events tab the power bar is there only while the popup is open, so closing the popup
  // has to take it away again.
  EXPECT_FALSE(IsOn(kPowerBar));
  RunFor(1.1f);

  // Twice the cost lets a second charge show. If both taps paid, the power would end at 0 and not
  // at one cost, and the weekly task would count 2 runs.
  User().SetPowerNum(2 * cost);
  Press(kEnter);
  DoubleTap(kStart);
  EXPECT_EQ(User().GetPowerNum(), cost);
  EXPECT_EQ(TaskHub::Ins().GetWeekTaskNum(TaskEventType::PassEndlessLevel), 1);
  Play("until GameMainView");
}

TEST_F(EndlessEntryTest, BoxesArePagedClaimedOnceAndGoneWithTheWeek) {
  OpenEvents();
  EXPECT_FALSE(IsOn(kEnter + "/RedPoint"));
  // With wave 15 reached the popup opens on its second page, whose first place reads wave 12, and
  // the bar stands half way. The right arrow is hidden here, and the left one is marked for the
  // unclaimed boxes of the page before.
  LevelHub::Ins().SetEndlessWave(15);
  EXPECT_TRUE(IsOn(kEnter + "/RedPoint"));
  Press(kEnter);
  Expect(kBoxes + "Progress/Node1/Text", "Wave 12");
  EXPECT_EQ(Filled(), 0.5f);
  EXPECT_FALSE(IsOn(kBoxes + "BoxRight"));
  EXPECT_TRUE(IsOn(kBoxes + "BoxLeft/RedPoint"));

  const int diamonds = User().GetDiamondNum();
  // Only one of the two taps may claim: the diamonds rise by 70 and not by 140. A later press on
  // the claimed box shows what it held and opens no second claim.
  DoubleTap(kBoxes + "Progress/Node1");
  Tap("BoxGachaView/GetBtn");
  Press(kBoxes + "Progress/Node1");
  EXPECT_TRUE(IsOn(kBoxes + "Progress/Node1/RewardItem"));
  EXPECT_EQ(User().GetDiamondNum(), diamonds + 70);
  Press(kBoxes + "BoxLeft");
  EXPECT_EQ(Filled(), 1);
  Press(kBoxes + "BoxRight");

  Press(kBoxes + "Progress/Node2");
  // The reward window stays open across seven midnights, so the take comes after the weekly reset.
  // It must not mark box 5 as claimed in the new week.
  PassMidnight(7);
  Tap("BoxGachaView/GetBtn");
  EXPECT_FALSE(LevelHub::Ins().IsGetEndlessReward(5));
  // The new week empties the road, but the page stays where the player turned it.
  Expect(kBoxes + "Progress/Node1/Text", "Wave 12");
  EXPECT_EQ(Filled(), 0);
  EXPECT_FALSE(IsOn(kBoxes + "BoxLeft/RedPoint"));
  Press(kBoxes + "BoxLeft");
  Expect(kBoxes + "Progress/Node1/Text", "Wave 3");
  EXPECT_FALSE(IsOn(kEnter + "/RedPoint"));
}

// With the table's last box gone, the last page keeps its third place on the road, shut and unmarked.
TEST_F(EndlessEntryTest, APlaceWithoutABoxIsLockedWithoutItsRedPoint) {
  const std::string table = "Tables/levelendlessbox_tblevelendlessbox";
  auto rows = nlohmann::json::parse(engine::Package(engine::App().packageFolder).Read(table));
  rows.erase(rows.end() - 1);
  const auto shortened = DataFolder() / "short";
  WriteEditedPackage(shortened, table, rows.dump());
  // The edited package has to be set between the relaunch and the boot, so that the boot reads the
  // shortened table.
  Relaunch();
  engine::App().packageFolder = shortened;
  BootGame();
  OpenEvents();
  const int boxes = static_cast<int>(AllTabs().TbLevelEndlessbox.DataList.size());
  // The test needs a last page with two boxes, which leaves Node3 as the place without one. A
  // table of another length stops it here.
  ASSERT_EQ(boxes % 3, 2);
  // The wave a box asks for is its Type less 10000, so a Type of 10012 would mean wave 12. Taking
  // it from the last row earns every box up to the end of the table.
  LevelHub::Ins().SetEndlessWave(AllTabs().TbLevelEndlessbox.Get(boxes).Type - 10000);
  Press(kEnter);
  const std::string empty = kBoxes + "Progress/Node3";
  ASSERT_TRUE(IsOn(empty));
  EXPECT_TRUE(IsLocked(empty));
  EXPECT_FALSE(IsOn(empty + "/RedPoint"));
  EXPECT_TRUE(IsOn(kBoxes + "Progress/Node2/RedPoint"));
  Press(empty);
  EXPECT_FALSE(IsOn(empty + "/RewardItem"));
  EXPECT_FALSE(IsShown<BoxGachaViewController>());
}

// Nine boxes earned, the first three not yet claimed: each arrow marks them from every page where it stands
// for them, and turning by hand goes a little past the table, where no place can be opened.
TEST_F(EndlessEntryTest, ArrowsMarkEarlierBoxesAndPagesStopPastTheTable) {
  OpenEvents();
  LevelHub::Ins().SetEndlessWave(AllTabs().TbLevelEndlessbox.Get(9).Type - 10000);
  // Writes boxes 4 to 9 straight into the list of claimed ones, which spares the test six reward
  // windows and leaves 1 to 3 open.
  for (int box = 4; box <= 9; ++box) {
    DB_Extension::AddChange(LevelHub::Ins().LevelData().EndlessGetNodeList(), box,
                            LevelHub::Ins().LevelData());
  }
  Press(kEnter);
  auto& popup = *UIManager::Ins().GetWindow<EndlessPopController>();
  ASSERT_EQ(popup.CurrWavePage(), 2);
  const struct {
    int page;
    bool left, right;
  } pages[] = {{2, true, false}, {1, true, true}, {0, false, true}};
  // The pages are visited from 2 down to 0. The popup already stands on 2, so the first round
  // presses nothing.
  for (const auto& page : pages) {
    if (popup.CurrWavePage() != page.page) Press(kBoxes + "BoxLeft");
    ASSERT_EQ(popup.CurrWavePage(), page.page);
    EXPECT_EQ(IsOn(kBoxes + "BoxLeft/RedPoint"), page.left) << page.page;
    EXPECT_EQ(IsOn(kBoxes + "BoxRight/RedPoint"), page.right) << page.page;
  }

  popup.LevelCtrl(false);
  EXPECT_EQ(popup.CurrWavePage(), 0);
  const int rows = static_cast<int>(AllTabs().TbLevelEndlessbox.DataList.size());
  // As many turns as there are rows are more than enough to hit the stop. With 30 rows the boxes
  // end on page 9 and turning ends at 30 / 3 + 1 = 11.
  for (int turn = 0; turn < rows; ++turn) popup.LevelCtrl(true);
  EXPECT_EQ(popup.CurrWavePage(), rows / 3 + 1);
  RunFor(0.1f);
  for (const char* place : {"Node1", "Node2", "Node3"}) {
    EXPECT_TRUE(IsLocked(kBoxes + "Progress/" + place)) << place;
  }
  EXPECT_EQ(Filled(), 0);
}

// The levels tab shows the power bar itself, so here closing the popup must leave it alone, unlike
// over the events tab.
TEST_F(EndlessEntryTest, ClosingItOverTheLevelsTabLeavesThePowerBar) {
  Play("open EndlessPopView");
  RunFor(0.4f);
  Press(kClose);
  EXPECT_TRUE(IsOn(kPowerBar));
}

TEST_F(EndlessEntryTest, AJumpOpensItOverTheEventsTab) {
  LevelHub::Ins().SetPassNode(4, 3);
  // The jump event stands in for a Go button elsewhere in the game. It has to bring up the events
  // tab as well, which is what remains once the popup is closed.
  UserEventDefine::SkipView::SendEventMessage(FuncType::Endless, {});
  RunFor(0.4f);
  Press(kClose);
  Play("until ActivityView 1");
  EXPECT_FALSE(IsOn(kPowerBar));
}

}  // namespace
}  // namespace test
