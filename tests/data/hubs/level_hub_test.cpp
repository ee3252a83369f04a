/*
 * Reports passed nodes and waves to the chapter hub and checks which progress, boxes and resumable
 * runs come of them. Boxes go through the presenter: a request opens a popup, and only
 * TakeReward() completes the claim. The weekly reset and the resumed run are reached by starting
 * the hubs again.
 */
#include "data/hubs/level_hub.h"

#include "config/chapter_tables.h"
#include "data/hub_test.h"
#include "data/hubs/level_progress_hub.h"
#include "data/hubs/task_hub.h"

namespace tarnwick {
namespace {

using LevelHubTest = test::HubTest;

// Each row reports a node and gives the chapter and node expected next. Chapter 2 is ignored while
// chapter 1 is current, as is node 4. Node 2 leads to 3 even though node 1 was not reported, and
// an earlier or repeated report moves nothing back.
TEST_F(LevelHubTest, ProgressMovesOnlyForwardsInTheCurrentChapter) {
  auto& hub = LevelHub::Ins();
  struct Step {
    int level, node, currLevel, currNode;
  };
  for (const Step& s : {Step{2, 1, 1, 1},
                        {1, 4, 1, 1},
                        {1, 2, 1, 3},
                        {1, 1, 1, 3},
                        {1, 3, 2, 1},
                        {1, 3, 2, 1},
                        {2, 1, 2, 2}}) {
    hub.SetPassNode(s.level, s.node);
    EXPECT_EQ(std::pair(hub.GetCurrLevel(), hub.GetCurrNode()), std::pair(s.currLevel, s.currNode));
  }
  // Chapter 1's last node was reported twice but counts as one pass.
  EXPECT_EQ(TaskHub::Ins().GetDayTaskNum(TaskEventType::PassMainLevel), 1);
  for (const int wave : {5, 3, 11}) hub.SetWave(1, wave);
  EXPECT_EQ(hub.GetHighWave(1), 5);
}

TEST_F(LevelHubTest, ABoxIsClaimedWhenItsRewardIsTaken) {
  auto& hub = LevelHub::Ins();
  hub.SetPassNode(1, 1);
  hub.GetReward(1, 2);
  EXPECT_FALSE(Presenter().popup);
  hub.GetReward(1, 1);
  // The popup is open but not taken, so the box can still be claimed.
  EXPECT_TRUE(hub.CanGetReward(1, 1));
  Presenter().TakeReward();
  hub.GetReward(1, 1);
  hub.AddClearNum(-99);
  hub.GetClearReward(1, {});
  EXPECT_FALSE(Presenter().popup);
}

TEST_F(LevelHubTest, EndlessBoxesAreEarnedAgainEachWeek) {
  const int secondBoxWave = AllTabs().TbLevelEndlessbox.Get(2).Type - 10000;
  // Nothing has been earned yet, so no box is outstanding.
  EXPECT_TRUE(LevelHub::Ins().IsGetAllEndlessReward());
  LevelHub::Ins().SetEndlessWave(secondBoxWave - 1);
  EXPECT_FALSE(LevelHub::Ins().CanGetEndlessReward(2));
  LevelHub::Ins().GetEndlessReward(1);
  Presenter().TakeReward();
  EXPECT_TRUE(LevelHub::Ins().IsGetAllEndlessReward());
  // The low wave comes last and must not undo the second box that the high one earned.
  for (const int wave : {secondBoxWave, 1}) LevelHub::Ins().SetEndlessWave(wave);
  EXPECT_FALSE(LevelHub::Ins().IsGetAllEndlessReward());

  Reopen(FirstStart().AddDays(7));
  EXPECT_EQ(LevelHub::Ins().GetEndlessHighNode(), 0);
  EXPECT_FALSE(LevelHub::Ins().IsGetEndlessReward(1));
}

// Node 1 keeps its saved grid but offers no resume. A node past the last, or a chapter without a
// row, clears the grid as well.
TEST_F(LevelHubTest, ARunIsResumedFromItsSecondNodeToItsLast) {
  const int nodes = AllTabs().TbChapter.Get(2).WaveNum;
  struct Case {
    int level, node;
    bool canResume, isKept;
  };
  for (const Case& c : {Case{2, 1, false, true},
                        {2, nodes, true, true},
                        {2, nodes + 1, false, false},
                        {9999, 2, false, false}}) {
    auto& run = LevelProgressHub::Ins().LevelProgressData();
    run.SetLevels(c.level);
    run.SetNode(c.node);
    std::array<std::array<const void*, 5>, 7> grid{};
    // Any non-null pointer marks a filled cell; the save keeps it as 1.
    grid[6][3] = this;
    LevelProgressHub::Ins().SetGridData(grid);
    Reopen();
    auto& hub = LevelProgressHub::Ins();
    EXPECT_EQ(hub.Check(), c.canResume) << c.node;
    EXPECT_EQ(hub.IsRecoveryGame, c.canResume);
    EXPECT_EQ(hub.LevelProgressData().GridBgArray()[6][3], c.isKept ? 1 : 0);
  }
}

}  // namespace

}  // namespace tarnwick
