/*
 * Boots a game, opens the popups reachable from the home screen by tapping scene paths, and
 * compares what their widgets show with what the hubs hold. Most checks follow one path: a tap
 * changes hub data, time is run so the window can react, then text, locks and totals are read
 * back. The hubs are singletons shared by test and game, so expected totals are worked out before
 * the tap that changes them. Relaunch followed by BootGame shows which results outlive a restart.
 * The closing parameterised test walks the same windows through scripted looks and audits.
 */
#include "config/task_tables.h"
#include "data/hubs/level_hub.h"
#include "data/hubs/login_hub.h"
#include "data/hubs/setting_hub.h"
#include "data/hubs/task_hub.h"
#include "data/hubs/user_hub.h"
#include "engine/audio/audio_system.h"
#include "engine/platform/notification_center.h"
#include "engine/ui/image.h"
#include "shell/settings.h"
#include "shell/table_manager.h"
#include "ui/framework/popups/tip_view.h"
#include "ui/framework/qb_button.h"
#include "ui/framework/ui_manager.h"
#include "ui/home/levels/level_view.h"
#include "ui/home/tasks/main_task_view.h"
#include "ui/looks_test.h"

namespace test {
namespace {

using namespace tarnwick;

const std::string kTopButtons = "MainView/SafeArea/UpInfo/Level/";
const std::string kTask = "MainTaskView/SafeArea/BG/";
const std::string kSignIn = "LoginView/SafeArea/";
const std::string kSettings = "SettingView/SafeArea/BG/";

// Records three nodes for every chapter up to count, so PassChapters(3) leaves chapter 4 as the
// next goal.
void PassChapters(int count) {
  for (int level = 1; level <= count; ++level) LevelHub::Ins().SetPassNode(level, 3);
}

class HomePopupsTest : public GameTest {
 public:
  HomePopupsTest() { BootGame(); }

  void Press(const std::string& path) {
    Tap(path);
    RunFor(0.8f);
  }
  // Presses the button twice in a row, and then the reward popup's as well.
  void Claim(const std::string& path) {
    // No time is run between the two taps, so the second arrives before the window has had its 0.8
    // s to react. A reward granted per tap would then show up in the totals that the callers
    // compare.
    Tap(path);
    Press(path);
    Tap("BoxGachaView/GetBtn");
    Press("BoxGachaView/GetBtn");
  }
  bool IsOn(const std::string& path) const { return At(path)->IsActiveInHierarchy(); }
  static UserHub& User() { return UserHub::Ins(); }
};

TEST_F(HomePopupsTest, TheMainTaskLeadsToItsChapterAndIsClaimedOnceDone) {
  PassChapters(3);
  Press("MainView/SafeArea/DownInfo/Menu/Level");
  Press("LevelView/SafeArea/Middle/MainTaskBtn");
  EXPECT_EQ(TextAt(kTask + "Top/TaskDesc2"), "Goal: clear chapter 4");
  EXPECT_TRUE(At(kTask + "GetBtn")->Get<QbButton>()->IsLocked());
  Press(kTask + "GoBtn");
  EXPECT_EQ(UIManager::Ins().GetWindow<LevelViewController>()->CurrLevel(), 4);

  // The chapter is passed while the battle is on. Nothing reopens the task window after GoHome, so
  // the claim below also needs it to be showing by then.
  EnterBattle(4);
  PassChapters(4);
  GoHome();
  RunFor(1);
  // Read before the claim, because claiming moves the current task on and its row would then give
  // another reward.
  const int diamonds = User().GetDiamondNum() + TaskHub::Ins().GetCurrMainTaskTb()->Reward.at(0).Num;
  Claim(kTask + "GetBtn");
  EXPECT_EQ(User().GetDiamondNum(), diamonds);
  EXPECT_THAT(TextAt(kTask + "Top/TaskDesc2"), testing::ContainsRegex("[A-Z].* 3"));
  EXPECT_FALSE(IsOn(kTask + "Top/TaskUnlockDesc"));
  EXPECT_TRUE(At(kTask + "GetBtn")->Get<QbButton>()->IsLocked());
}

// A main task whose row lacks the values that its kind needs is drawn and followed without them, with an
// error.
TEST_F(HomePopupsTest, AMainTaskWithoutItsValuesIsShownAndFollowedWithItsOwnError) {
  PassChapters(3);
  const struct {
    TaskEventType type;
    const char* pressed;
  } cases[] = {{TaskEventType::AdvanceAssignCarTo, nullptr}, {TaskEventType::PassAssignLevel, "GoBtn"}};
  for (const auto& damaged : cases) {
    const auto& row = AllTabs().TbTaskMain.DataList.front();
    // The row is a reference into the loaded table, so the edit reaches the controller without a
    // reload. The second case changes the type of the same row, whose Param1 is already empty.
    auto& edited = const_cast<cfg::taskmain::TaskMain&>(row);
    edited.Type = static_cast<int>(damaged.type);
    edited.Param1.clear();
    TaskHub::Ins().TaskData().CurrMainTaskData()->MainTaskID = row.ID;
    EXPECT_NO_THROW(UIManager::Ins().Show<MainTaskController>({}));
    RunFor(0.8f);
    // A null name marks a kind that is only shown; the other is also followed through its button.
    if (damaged.pressed) {
      EXPECT_NO_THROW(Press(kTask + damaged.pressed));
    }
    // Each also matches an empty list, so the IsEmpty check is what demands that an error was
    // logged at all.
    EXPECT_THAT(TakeErrors(), testing::AllOf(testing::Not(testing::IsEmpty()),
                                             testing::Each(testing::HasSubstr("主线任务1缺少参数"))))
        << static_cast<int>(damaged.type);
    UIManager::Ins().HideWindow<MainTaskController>();
    RunFor(0.5f);
  }
}

TEST_F(HomePopupsTest, TheSignInPaysEachDayOnceAndOpensTheNextAtMidnight) {
  Press(kTopButtons + "LoginBtn");
  Claim(kSignIn + "Down/LeftBtn");
  EXPECT_EQ(User().GetAdCoupon(), 5);
  EXPECT_FALSE(IsOn(kSignIn + "Down/LeftBtn"));
  EXPECT_TRUE(At(kSignIn + "BG/Content")->Child(0)->Require("Mask")->IsActive());

  // The window stays open across the change of day and has to swap its buttons by itself; the wait
  // ends as soon as the second day's button is on.
  Service<WallClock>().Set(DateTime::Now().AddDays(1));
  RunUntil([&] { return IsOn(kSignIn + "Down/RightBtn"); }, 61);
  EXPECT_TRUE(At(kSignIn + "BG/Content")->Child(1)->Require("Flash")->IsActive());
  const int coins = User().GetCoinNum();
  Claim(kSignIn + "Down/RightBtn");

  Relaunch();
  BootGame();
  // The right button pays double for one coupon: 2 * 1500 coins, and 5 - 1 = 4 coupons. Reading
  // after the relaunch proves that both were saved, and that the day stays claimed.
  EXPECT_EQ(User().GetCoinNum(), coins + 2 * 1500);
  EXPECT_EQ(User().GetAdCoupon(), 4);
  EXPECT_FALSE(LoginHub::Ins().CanGetReward());
}

TEST_F(HomePopupsTest, AnAbandonedVideoLeavesTheDayOpen) {
  Press(kTopButtons + "LoginBtn");
  Press(kSignIn + "Down/RightBtn");
  // With no coupon to spend, the right button plays a video. Closing it early must neither pay nor
  // use up the day.
  Press("LocalVideo/SafeArea/CloseBtn");
  EXPECT_EQ(User().GetAdCoupon(), 0);
  EXPECT_TRUE(LoginHub::Ins().CanGetReward());
}

TEST_F(HomePopupsTest, TheSignInLettersInEnglishForALanguageWithoutAPicture) {
  Press(kTopButtons + "LoginBtn");
  const auto lettering = [&] { return At(kSignIn + "BG/SevenDay/TextImg")->Get<Image>()->GetSprite(); };
  // Kept from before any change of language, as the picture that French has to fall back to while
  // Korean has its own.
  const SpritePtr english = lettering();
  SettingHub::Ins().ChangeLanguage("Korean");
  EXPECT_NE(lettering(), english);
  SettingHub::Ins().ChangeLanguage("French");
  EXPECT_EQ(lettering(), english);
}

TEST_F(HomePopupsTest, SwitchingSoundOnMakesEffectsAudibleAtOnce) {
  SettingHub::Ins().ToggleAudio();
  Relaunch();
  BootGame();
  Press(kTopButtons + "SettingBtn");
  Press(kSettings + "Middle/Option1/Btn");
  // A plain tap, so that the voices are inspected below without the 0.8 s that Press would let
  // pass.
  Tap(kSettings + "Middle/Option2/Btn");
  EXPECT_FALSE(SettingHub::Ins().SettingData().OpenMusic());
  EXPECT_EQ(At(kSettings + "Middle/Option2/Btn/Toggle")->AnchoredPosition().x, -60);
  // Without a playing voice the loop below would check nothing and still pass.
  ASSERT_FALSE(Audio().Playing().empty());
  for (const auto& voice : Audio().Playing()) EXPECT_GT(voice.settings.volume, 0);
}

TEST_F(HomePopupsTest, AllowingRemindersPaysOnlyOnce) {
  const std::string button = kSettings + "Down/NotificationsBtn";
  const int coins = User().GetCoinNum();
  // The second number is the total gained since the start, not the gain of that round. The
  // repeated 500 therefore means that the second Allow added nothing.
  const std::pair<const char*, int> answers[] = {{"DenyBtn", 0}, {"AllowBtn", 500}, {"AllowBtn", 500}};
  for (const auto& [answer, paid] : answers) {
    // Puts the question back to unasked, so that the panel with both answers comes up in every
    // round.
    Notifications().SetPermission(NotificationPermission::NotAsked);
    Press(kTopButtons + "SettingBtn");
    Press(button);
    Press(std::string("PermissionView/SafeArea/Panel/") + answer);
    EXPECT_EQ(User().GetCoinNum(), coins + paid);
    EXPECT_EQ(IsOn(button), paid == 0);
    Press("SettingView/SafeArea/CloseBtn");
  }
}

TEST_F(HomePopupsTest, ThePrivacyPageOpensOverHttpsOrSaysThatThereIsNone) {
  std::vector<std::string> opened;
  App().openUrl.Add({this, [&](const std::string& url) { opened.push_back(url); }});
  Press(kTopButtons + "SettingBtn");
  for (const char* host : {"http://a.example/", "a.example", ""}) {
    Settings::Get().privacyHost = host;
    Press(kSettings + "Down/PrivacyBtn");
  }
  // The first two hosts give the same address, with http raised to https, a missing scheme added
  // and the trailing slash not doubled. The empty host opens nothing and brings up the tip
  // instead.
  EXPECT_EQ(opened, std::vector<std::string>(2, "https://a.example/velmoraprivacy"));
  EXPECT_TRUE(UIManager::Ins().GetWindow<TipViewController>());
}

using SlowHomePopupLooks = LooksTest;

TEST_P(SlowHomePopupLooks, PassTheAudit) {
  Run("open SettingView");
  Look("settings");
  Run("close SettingView");

  for (const int nextDay : {3, 8}) {
    LoginHub::Ins().LoginData().SetLoginDay(7);
    LoginHub::Ins().LoginData().SetCurrRewardIndex(nextDay);
    Run("open LoginView");
    Look(Format("sign-in-{0}", nextDay));
    Run("close LoginView");
  }

  PassChapters(4);
  Run("open MainTaskView");
  Look("main-task");
  for (const auto& task : AllTabs().TbTaskMain.DataList) {
    TaskHub::Ins().TaskData().CurrMainTaskData()->MainTaskID = task.ID;
    // The window stays open for all rows, so it is redrawn by hand after each change of task, and
    // stepped once before the audit looks at it.
    UIManager::Ins().GetWindow<MainTaskController>()->View()->RefreshView();
    Step();
    Run("audit");
  }
}

INSTANTIATE_LOOKS(SlowHomePopupLooks);

}  // namespace
}  // namespace test
