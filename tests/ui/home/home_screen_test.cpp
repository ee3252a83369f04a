/*
 * Covers the home screen around the chapter tab: starting, sweeping and resuming runs, progress
 * boxes, tab locks, badges and the power counter. Tests set up progress straight in the hubs, turn
 * the tab with a message or a tap, and then read the scene and the hubs. Power is the thread
 * through many of them: it is set to the exact cost or just below it, so that a charge made too
 * early, twice or not at all changes the result. A start that succeeds is recognised by the main
 * window being gone.
 */
#include "config/chapter_tables.h"
#include "config/task_tables.h"
#include "data/hubs/equip_hub.h"
#include "data/hubs/level_hub.h"
#include "data/hubs/level_progress_hub.h"
#include "data/hubs/task_hub.h"
#include "data/hubs/user_hub.h"
#include "engine/platform/notification_center.h"
#include "engine/ui/image.h"
#include "framework/messages/scene_event_define.h"
#include "shell/game_test.h"
#include "shell/global_config.h"
#include "shell/table_manager.h"
#include "shell/time_manager.h"
#include "ui/framework/popups/prompt_view.h"
#include "ui/framework/qb_button.h"
#include "ui/framework/ui_manager.h"
#include "ui/home/hub/event_hub.h"
#include "ui/home/hub/get_power_view.h"
#include "ui/home/hub/main_view.h"
#include "ui/home/hub/pop_view.h"
#include "ui/home/levels/level_view.h"

namespace test {
namespace {

using namespace tarnwick;

const std::string kStart = "LevelView/SafeArea/DownInfo/StartBtn";
const std::string kSweep = "LevelView/SafeArea/DownInfo/PassBtn";
const std::string kMiddle = "LevelView/SafeArea/Middle/";
const std::string kAnswers = "PopView/SafeArea/BG/TwoBottom/";

class HomeScreenTest : public GameTest {
 public:
  HomeScreenTest() { BootGame(); }

  // Passes the chapters before it, and turns the tab to it.
  void Reach(int chapter) {
    // The chapter itself stays unpassed: Reach(4) passes 1, 2 and 3. Equipment is filled in as
    // well, since Start refuses to run with an empty slot.
    for (int level = 1; level < chapter; ++level) LevelHub::Ins().SetPassNode(level, 3);
    EquipHub::Ins().AutoEquip();
    TurnTo(chapter);
  }
  void TurnTo(int chapter) {
    UserEventDefine::SkipView::SendEventMessage(FuncType::Level, {chapter});
    Step();
  }
  void QuitDuringARun() {
    // A run saved at node 2 counts as unfinished, while giving one up puts it back to 1. The
    // caller has to boot again after this, and that boot brings up the offer to resume.
    LevelProgressHub::Ins().LevelProgressData().SetNode(2);
    Relaunch();
  }

  template <class T>
  static bool IsShown() {
    // The handle is false when the window is not there, so this also serves to check that one has
    // closed.
    return static_cast<bool>(UIManager::Ins().GetWindow<T>());
  }
  bool IsLocked(const std::string& path) const { return At(path)->Get<QbButton>()->IsLocked(); }
  bool IsOn(const std::string& path) const { return At(path)->IsActiveInHierarchy(); }
  static int Power() { return UserHub::Ins().GetPowerNum(); }
};

TEST_F(HomeScreenTest, EachLaterRegionHasItsOwnDioramaAndBackdrop) {
  // These are the first chapters of their regions, four apart. They rise, so each Reach adds to
  // the progress of the one before.
  const std::pair<int, std::string> regions[] = {{5, "Dunes"}, {9, "Frost"}, {13, "Bog"}, {17, "Foundry"}};
  for (const auto& [chapter, region] : regions) {
    Reach(chapter);
    EXPECT_TRUE(IsOn(fmt::format("{}LevelIcon/{}/Boss", kMiddle, region))) << region;
    const auto sky = Assets().Load<Sprite>("Image/Scenery/" + region + "/sky");
    EXPECT_EQ(At("LevelView/Scenery/Above")->Get<Image>()->GetSprite(), sky) << region;
  }
  TurnTo(1);
  EXPECT_FALSE(IsOn("LevelView/Scenery"));
  EXPECT_TRUE(IsOn("LevelView/Valley"));
}

TEST_F(HomeScreenTest, StartNeedsFullSlotsAndPower) {
  // With exactly the cost in hand, the later check can tell a refused start, which must leave it
  // whole, from a charged one.
  const int cost = AllTabs().TbChapter.Get(1).CostAp;
  UserHub::Ins().SetPowerNum(cost);
  EquipHub::Ins().UnloadEquip(10001);
  Tap(kStart);
  EXPECT_TRUE(IsShown<PromptViewController>());
  UIManager::Ins().HideWindow<PromptViewController>();
  EquipHub::Ins().AutoEquip();
  RunFor(0.5f);
  EXPECT_EQ(Power(), cost);

  // One point short is enough to bring up the power window in place of the battle.
  UserHub::Ins().SetPowerNum(cost - 1);
  Tap(kStart);
  EXPECT_TRUE(IsShown<GetPowerViewController>());
  RunFor(0.5f);
  Tap("GetPowerView/SafeArea/BG/LeftBtn");
  RunFor(0.5f);

  UserHub::Ins().SetPowerNum(cost);
  Tap(kStart);
  EXPECT_EQ(Power(), 0);
  EXPECT_FALSE(IsShown<MainViewController>());
}

TEST_F(HomeScreenTest, AnUpgradedPieceStillCountsForItsMainTask) {
  constexpr int kCannon = 10701;
  const auto& tasks = AllTabs().TbTaskMain.DataList;
  // Looks for the row whose whole parameter list equals {10701, 1}, by projecting each row to its
  // Param1.
  const auto task = std::ranges::find(tasks, std::vector{kCannon, 1}, &cfg::taskmain::TaskMain::Param1);
  ASSERT_NE(task, tasks.end());
  Reach(4);
  TaskHub::Ins().TaskData().SetCurrMainTaskData(
      {.MainTaskID = task->ID, .Param1 = kCannon, .Param2 = 1, .TaskEventType = TaskEventType{task->Type}});
  EquipHub& pack = EquipHub::Ins();
  if (!pack.GetCurrEquipDic().contains(kCannon)) pack.SwapEquip(10001, kCannon);
  UserHub::Ins().SetCoinNum(1'000'000);
  UserHub::Ins().AddItemNum(2008, 1000);
  pack.UpgradeEquip(kCannon);
  // The upgrade replaces the piece's ID, 10701 by 10702, whereas the task still names 10701.
  // Completion therefore can't rest on an exact match of IDs.
  ASSERT_TRUE(pack.GetCurrEquipDic().contains(kCannon + 1));
  Tap(kStart);
  EXPECT_TRUE(TaskHub::Ins().IsCompleteMainTask());
}

TEST_F(HomeScreenTest, ASweepIsPaidForWhenItsRewardIsTaken) {
  Reach(2);
  EXPECT_FALSE(IsOn(kSweep));
  Tap(kMiddle + "LevelLeft");
  // Chapter 1 is passed and can be swept, so Start has moved aside from the middle to make room
  // for the second button.
  EXPECT_EQ(At(kStart)->AnchoredPosition(), Vec2(-210, 180));
  // Leaves a single sweep, so that one use is enough to reach "0 left" and the lock.
  LevelHub::Ins().LevelData().SetClearNum(1);
  const int power = Power();
  const int coins = UserHub::Ins().GetCoinNum();
  Tap(kSweep);
  // Opening the reward costs nothing yet; power is taken together with the coins once Get is
  // tapped.
  EXPECT_EQ(Power(), power);
  Tap("GetRewardView/GetBtn");
  EXPECT_EQ(Power(), power - AllTabs().TbChapter.Get(1).ClearAp);
  EXPECT_GT(UserHub::Ins().GetCoinNum(), coins);
  EXPECT_EQ(TextAt("LevelView/SafeArea/DownInfo/PassNumber"), "0 left");
  EXPECT_TRUE(IsLocked(kSweep));
}

TEST_F(HomeScreenTest, AnEarnedBoxPaysOnceAndAnyOtherShowsItsPreview) {
  const auto box = [](int node) { return kMiddle + "Progress/Node" + std::to_string(node); };
  // Two nodes passed earn the first two boxes but not the third, and leave chapter 2 locked.
  LevelHub::Ins().SetPassNode(1, 2);
  EXPECT_EQ(At(kMiddle + "Progress/Slider")->Get<Image>()->FillAmount(), 0.5f);
  EXPECT_TRUE(IsOn(box(1) + "/RedPoint"));
  EXPECT_FALSE(IsOn(box(3) + "/RedPoint"));
  Tap(box(1));
  EXPECT_FALSE(IsOn(box(1) + "/RewardItem"));
  Tap("GetRewardView/GetBtn");
  EXPECT_FALSE(IsOn(box(1) + "/RedPoint"));

  // The box has paid, so the same tap now opens its preview. Opening another preview closes this
  // one, and a second tap on the open one closes it.
  Tap(box(1));
  EXPECT_TRUE(IsOn(box(1) + "/RewardItem"));
  Tap(box(3));
  EXPECT_FALSE(IsOn(box(1) + "/RewardItem"));
  EXPECT_EQ(At(box(3) + "/RewardItem")->ChildCount(), 3);
  Tap(box(3));
  EXPECT_FALSE(IsOn(box(3) + "/RewardItem"));

  Tap(kMiddle + "LevelRight");
  EXPECT_TRUE(IsOn(kMiddle + "LevelLeft/RedPoint"));  // the second box still waits
  EXPECT_TRUE(IsOn(kMiddle + "LevelIcon/Lock"));
  EXPECT_TRUE(IsLocked(kStart));
}

TEST_F(HomeScreenTest, TabsOpenAsChaptersArePassedAndJumpsStayWithinTheTable) {
  const std::string garage = "MainView/SafeArea/DownInfo/Menu/Garage";
  Reach(2);
  EXPECT_TRUE(IsLocked(garage));
  Reach(3);
  EXPECT_FALSE(IsLocked(garage));
  Tap(garage);
  EXPECT_GT(At(garage)->Size().y, At("MainView/SafeArea/DownInfo/Menu/Level")->Size().y)
      << "the chosen tab rises";
  EXPECT_FALSE(IsOn("MainView/SafeArea/UpInfo/Currency/Power"));
  TurnTo(1);
  // A chapter outside the table must leave the tab on chapter 1, where it was turned just before.
  TurnTo(-1);
  EXPECT_TRUE(IsOn("MainView/SafeArea/UpInfo/Currency/Power"));
  EXPECT_EQ(UIManager::Ins().GetWindow<LevelViewController>()->CurrLevel(), 1);
}

TEST_F(HomeScreenTest, TheSettingsBadgeGoesOutOnceRemindersAreAllowed) {
  const std::string badge = "MainView/SafeArea/UpInfo/Level/SettingBtn/RedPoint";
  EXPECT_TRUE(IsOn(badge));
  Notifications().SetPermission(NotificationPermission::Allowed);
  Step();
  EXPECT_FALSE(IsOn(badge));
}

// A day or more of waiting is still counted in hours.
TEST_F(HomeScreenTest, ThePowerCountdownShowsOnlyBelowFull) {
  const std::string countdown = "MainView/SafeArea/UpInfo/Currency/Power/Time";
  EXPECT_FALSE(IsOn(countdown));
  UserHub::Ins().SubPowerNum(1);
  // This is 26 h, 3 min and 9.5 s. The spare half second keeps the text at 9s although a little
  // time passes before it is drawn.
  UserHub::Ins().PowerTime = DateTime::Now() + TimeSpan::FromSeconds((26 * 60 + 3) * 60 + 9.5);
  Step();
  EXPECT_TRUE(IsOn(countdown));
  EXPECT_EQ(TextAt(countdown), "26h:3m:9s");
  UserHub::Ins().AddPowerNum(1);
  Step();
  EXPECT_FALSE(IsOn(countdown));
}

// The video's power comes when its reward is taken, and Start must see it without a fresh look at the tab.
TEST_F(HomeScreenTest, PowerFromAVideoStartsTheChapterAtOnce) {
  constexpr int kChapter = 5;
  Reach(kChapter);
  const int cost = AllTabs().TbChapter.Get(kChapter).CostAp;
  // Guarantees that the power set next is above zero and exactly one video short of the cost.
  ASSERT_GT(cost, GlobalConfig::PowerADNum());
  UserHub::Ins().SetPowerNum(cost - GlobalConfig::PowerADNum());
  UserHub::Ins().AddAdCoupon(1);
  Tap(kStart);
  RunFor(0.5f);
  Tap("GetPowerView/SafeArea/BG/RightBtn");
  // The coupon stands in for the video, but its power must not arrive before the reward is taken.
  EXPECT_EQ(Power(), cost - GlobalConfig::PowerADNum());
  Tap("BoxGachaView/GetBtn");
  EXPECT_EQ(Power(), cost);
  Tap("GetPowerView/SafeArea/BG/LeftBtn");
  RunFor(0.5f);

  Tap(kStart);
  EXPECT_FALSE(IsShown<GetPowerViewController>());
  EXPECT_EQ(Power(), 0);
  EXPECT_FALSE(IsShown<MainViewController>());
}

TEST_F(HomeScreenTest, PowerVideosRunOutAndComeBackAtMidnight) {
  const std::string watch = "GetPowerView/SafeArea/BG/RightBtn";
  UserHub::Ins().SetPowerNum(0);
  UserHub::Ins().AddAdCoupon(1);
  // Leaves one video for the day, so that a single use locks the button.
  UserHub::Ins().UserData().SetPowerADTimes(1);
  Tap(kStart);
  RunFor(0.5f);
  Tap(watch);
  Tap("BoxGachaView/GetBtn");
  EXPECT_EQ(Power(), GlobalConfig::PowerADNum());
  EXPECT_TRUE(IsLocked(watch));

  Service<WallClock>().Set({2027, 1, 5, 0});
  UserHub::Ins().SetPowerNum(0);
  // Runs the daily reset directly. The power window is still open, so its button and text have to
  // follow without being reopened.
  TimeManager::Ins().RefreshDailyState();
  EXPECT_FALSE(IsLocked(watch));
  EXPECT_EQ(TextAt("GetPowerView/SafeArea/BG/Prompt/PowerText"),
            Format("{0} left", GlobalConfig::PowerADTimes()));
}

TEST_F(HomeScreenTest, AnUnfinishedRunCanBeResumed) {
  QuitDuringARun();
  BootGame();
  RunFor(0.5f);
  bool wasRecovering = false;
  EventGroup events;
  events.Listen<SceneEventDefine::ChangeToBattleScene>(
      &EventHub::Instance(), [&] { wasRecovering = LevelProgressHub::Ins().IsRecoveryGame; });
  Tap(kStart);  // the mask swallows it
  Tap(kAnswers + "RightBtnBtn");
  EXPECT_TRUE(wasRecovering);
  // Power is still full, so resuming a run is not charged a second time.
  EXPECT_EQ(Power(), GlobalConfig::PowerMaxNum());
  EXPECT_FALSE(IsShown<MainViewController>());
}

TEST_F(HomeScreenTest, AnUnfinishedRunCanBeGivenUpAndIsNotOfferedTwice) {
  QuitDuringARun();
  BootGame();
  RunFor(0.5f);
  Tap(kAnswers + "LeftBtnBtn");
  LevelProgressHub& progress = LevelProgressHub::Ins();
  EXPECT_EQ(progress.LevelProgressData().Node(), 1);

  // Even with a run that looks unfinished again, the event hub has no further offer to make after
  // the first was answered.
  progress.LevelProgressData().SetNode(2);
  EXPECT_FALSE(EventHub::Instance().ExecuteEvent());
  EXPECT_FALSE(progress.IsRecoveryGame);
}

TEST_F(HomeScreenTest, ADialogWithOneActionHasOneButton) {
  bool wasClosedFirst = false;
  PopViewController::StartView("Hello",
                               Action::Unowned([&] { wasClosedFirst = !IsShown<PopViewController>(); }));
  RunFor(0.5f);
  EXPECT_FALSE(IsOn("PopView/SafeArea/BG/TwoBottom"));
  Tap("PopView/SafeArea/BG/Bottom/RightBtnBtn");
  EXPECT_TRUE(wasClosedFirst);
}

}  // namespace
}  // namespace test
