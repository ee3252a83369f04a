/*
 * Checks the ways between the home screens: which window each button, source and task leads to,
 * and which badges light and go out along the way. The fixture passes chapter 4 and starts from
 * the levels tab, and its helpers turn the window stack into a set of names that can be compared
 * whole. Comparing the whole set also catches a popup left open behind the right screen. The badge
 * tests earn something, claim it and see the mark go out. The last test uses a plainer fixture,
 * because it needs a player at an earlier chapter.
 */
#include <set>

#include "config/task_tables.h"
#include "config/weapon_tables.h"
#include "data/hubs/equip_hub.h"
#include "data/hubs/task_hub.h"
#include "data/red_points/red_point_hub.h"
#include "engine/core/application.h"
#include "shell/func_config.h"
#include "shell/table_manager.h"
#include "ui/battle/guide/game_guide_hub.h"
#include "ui/battle/guide/game_guide_view.h"
#include "ui/framework/popups/prompt_view.h"
#include "ui/home/events/activity_view.h"
#include "ui/home/levels/level_view.h"
#include "ui/home/workshop_test.h"

namespace test {
namespace {

using namespace tarnwick;
using Names = std::set<std::string>;

const std::string kTabs = "MainView/SafeArea/DownInfo/Menu/";
const std::string kTopButtons = "MainView/SafeArea/UpInfo/Level/";
const std::string kFirstCard = "EquipView/SafeArea/Up/EquipPack/Equip/#0";
const std::string kUpgrade = "EquipInfoView/SafeArea/BG/Down/LeftBtn";
const std::string kSources = "SkipView/SafeArea/Panel/SkipScroll/Viewport/Content/";
const std::string kMainTask = "LevelView/SafeArea/Middle/MainTaskBtn";
const std::string kTaskPanel = "MainTaskView/SafeArea/BG/";
const std::string kEnterEndless = "ActivityView/SafeArea/ActivityCell/StartBtn";
const std::string kTake = "BoxGachaView/GetBtn";

// The ways from one home screen to another, for a player to whom every tab is open.
class HomeNavigationTest : public WorkshopTest {
 public:
  // Passing chapter 4 opens the tabs, and opening the levels tab afterwards gives each test the
  // same starting screen.
  HomeNavigationTest() {
    LevelHub::Ins().SetPassNode(4, 3);
    OpenTab("Level");
  }

  // The windows that are shown, apart from the frame.
  static Names Shown() {
    // A set, so the order in which windows were opened does not matter. The frame is left out
    // because it stays under every screen here.
    Names names;
    for (const auto& window : UIManager::Ins().ShownWindows()) names.insert(window->Config().ViewName);
    names.erase("MainView");
    return names;
  }
  // Whether a touch anywhere on the screen stays within the top window.
  static bool IsScreenBlocked() {
    // The last of the shown windows is the top one. Nine points are tried, in the corners, along
    // the edges and in the middle, and a touch that hits nothing or something outside this window
    // counts as not blocked.
    const ObjectHandle top = UIManager::Ins().ShownWindows().back()->View()->Root();
    for (const float x : {0.01f, 0.5f, 0.99f}) {
      for (const float y : {0.01f, 0.5f, 0.99f}) {
        const ObjectHandle hit = ThePointer().HitAt(App().screenSize * Vec2(x, y));
        if (!hit || !hit->IsBelow(*top)) return false;
      }
    }
    return true;
  }
  static void CloseTopWindow() { UIManager::Ins().ShownWindows().back()->CloseSelf(); }
  static bool IsLit(RedPointID id) { return RedPointHub::Ins().Tree().GetNode(id).Active(); }
  // Puts the first task of this type from the table in place as the current one, without finishing
  // those before it. The type has to occur in the table, as the row found is used directly.
  static void MakeMainTaskCurrent(TaskEventType type) {
    const auto& rows = AllTabs().TbTaskMain.DataList;
    const auto row = std::ranges::find(rows, static_cast<int>(type), &cfg::taskmain::TaskMain::Type);
    TaskHub::Ins().TaskData().SetCurrMainTaskData(MainTaskData{.MainTaskID = row->ID, .TaskEventType = type});
  }
};

TEST_F(HomeNavigationTest, EveryPopupOpensFromItsButtonAndBlocksTheWholeScreen) {
  const struct {
    const char* tab;
    std::string button;
    const char* popup;
  } cases[] = {
      {"Level", kTopButtons + "SettingBtn", "SettingView"},
      {"Level", kTopButtons + "LoginBtn", "LoginView"},
      {"Level", kTopButtons + "TaskBtn", "TaskView"},
      {"Level", kTopButtons + "PrizeWheelBtn", "PrizeWheelView"},
      {"Level", "MainView/SafeArea/UpInfo/Currency/Power/PowerAddBtn", "GetPowerView"},
      {"Level", kMainTask, "MainTaskView"},
      {"Level", "LevelView/SafeArea/Middle/Progress/Node1", "GetRewardView"},
      {"Equip", kFirstCard, "EquipInfoView"},
      {"Garage", "GarageView/SafeArea/bgU/Up/UpgradeBtn", "CarAdvanceView"},
      {"Shop", "ShopView/SafeArea/ShopScroll/Viewport/Content/Box/Prompt/BoxInfoBtn", "BoxDropView"},
      {"Shop", "ShopView/SafeArea/ShopScroll/Viewport/Content/Box/Goods/BigBox/BuyBtn", "BoxAnimView"},
      {"Activity", kEnterEndless, "EndlessPopView"}};
  // With an empty slot the last case would meet the equipment prompt and not the endless popup.
  EquipHub::Ins().AutoEquip();
  for (const auto& [tab, button, popup] : cases) {
    SCOPED_TRACE(popup);
    OpenTab(tab);
    Step();
    Play("tap " + button);
    Step();
    // Exactly the tab and its popup may be shown. Stopping here on a mismatch keeps the close
    // below from hitting a wrong window.
    ASSERT_EQ(Shown(), (Names{std::string(tab) + "View", popup}));
    EXPECT_TRUE(IsScreenBlocked());
    CloseTopWindow();
    RunFor(0.4f);
  }
}

TEST_F(HomeNavigationTest, GoLeadsToEachSourceAndClosesThePopupsOnTheWay) {
  const auto expectGoToLeadTo = [this](int row, const Names& windows) {
    Press(Format("{0}#{1}/GoBtn", kSources, row));
    EXPECT_EQ(Shown(), windows);
    // A single name is a tab, which leaves the menu free to touch. With two names the second is a
    // popup, which must block the screen and is closed so that the next source starts clean.
    EXPECT_TRUE(windows.size() == 1 || IsScreenBlocked());
    if (windows.size() > 1) CloseTopWindow();
    RunFor(0.4f);
  };
  const Names ofParts[] = {
      {"LevelView"}, {"ShopView"}, {"LevelView", "TaskView"}, {"LevelView", "PrizeWheelView"}};
  for (int row = 0; row < std::ssize(ofParts); ++row) {
    // Each source is reached afresh through card, details and refused upgrade, because Go closes
    // all of these on its way.
    OpenTab("Equip");
    Press(kFirstCard);
    Press(kUpgrade);
    expectGoToLeadTo(row, ofParts[row]);
  }
  OpenTab("Garage");
  Press("GarageView/SafeArea/bgU/Up/UpgradeBtn");
  Press("CarAdvanceView/SafeArea/BG/Down/LeftBtn");
  expectGoToLeadTo(3, {"ActivityView", "EndlessPopView"});
}

TEST_F(HomeNavigationTest, EachKindOfMainTaskLeadsToWhereItIsDone) {
  const std::pair<TaskEventType, Names> cases[] = {
      {TaskEventType::UpgradeAssignCarAttrCount, {"GarageView"}},
      {TaskEventType::UseAssignEquipPassLevel, {"EquipView"}},
      {TaskEventType::PassAssignLevel, {"LevelView"}},
      {TaskEventType::PassEndlessLevel, {"ActivityView", "EndlessPopView"}}};
  for (const auto& [type, windows] : cases) {
    // The task is changed before the tab is opened, so that the button already stands for the new
    // one when it is pressed.
    MakeMainTaskCurrent(type);
    OpenTab("Level");
    Press(kMainTask);
    Press(kTaskPanel + "GoBtn");
    EXPECT_EQ(Shown(), windows);
  }
  // The last case leaves the endless popup open, and it has to go before the tab can be changed.
  CloseTopWindow();
  OpenTab("Level");
  EXPECT_EQ(UIManager::Ins().GetWindow<LevelViewController>()->CurrLevel(), 4);
}

TEST_F(HomeNavigationTest, ThePromptOverTheEndlessGateLeadsToTheEquipmentAndNotBackToTheGate) {
  UserEventDefine::SkipView::SendEventMessage(FuncType::Endless, {});
  RunFor(0.4f);
  // No equipment was put on in this test, so the start raises the prompt and not a run. The
  // prompt's right button must close the gate too, or the gate would lie over the equipment tab
  // together with its power bar.
  Press("EndlessPopView/SafeArea/DownInfo/StartBtn");
  Press("PromptView/SafeArea/RightBtn");
  EXPECT_EQ(Shown(), Names{"EquipView"});
  EXPECT_FALSE(IsOn("MainView/SafeArea/UpInfo/Currency/Power"));
}

TEST_F(HomeNavigationTest, AnEndlessRunComesBackToItsGateAndTheNextHomecomingDoesNot) {
  MakeMainTaskCurrent(TaskEventType::UltimateSkill);  // a finished one would take the screen
  EnterBattle(1, GameMode::Endless);
  // Starts the run, takes enough damage to end it and leaves through the settlement window. The
  // reward has to be taken before the home screen can be compared.
  for (const char* command :
       {"until GameMainView", "wait 3", "tap GameMainView/SafeArea/Bottom/BtnStart", "hurt 500",
        "until GameSettlementView", "wait 2", "tap GameSettlementView/SafeArea/List/Btn/BtnGet", "wait 1"}) {
    Play(command);
  }
  Tap(kTake);
  Play("ready");
  EXPECT_EQ(Shown(), (Names{"ActivityView", "EndlessPopView"}));
  // The way back to the gate belongs to the endless run alone. After an ordinary battle the player
  // must land on the levels tab with no popup.
  EnterBattle(1);
  GoHome();
  EXPECT_EQ(Shown(), Names{"LevelView"});
}

TEST_F(HomeNavigationTest, TheMainTasksBadgeFollowsItsClaimAndItsCompletion) {
  EXPECT_TRUE(IsLit(RedPointID::MainTaskView));
  // The first task is finished from the start, so its badge is lit and goes out with the claim.
  // The task after it asks for three health upgrades, and the badge may light again only once
  // those are bought.
  Press(kMainTask);
  Press(kTaskPanel + "GetBtn");
  Press(kTake);
  EXPECT_FALSE(IsLit(RedPointID::MainTaskView));

  Press(kTaskPanel + "GoBtn");
  User().SetCoinNum(10000);
  for (int upgrade = 0; upgrade < 3; ++upgrade)
    Press("GarageView/SafeArea/bgD/Middle/GarageScroll/Viewport/Content/Health/Btn");
  EXPECT_TRUE(IsLit(RedPointID::MainTaskView));
}

TEST_F(HomeNavigationTest, TheFramesBadgesGoOutWithWhatTheyAnnounceAndLightAgain) {
  const std::string signIn = kTopButtons + "LoginBtn/RedPoint";
  // Each part of this test has the same shape: see the badge, claim what it announces, close the
  // window and see it go out. The popups are closed by their own buttons so that the next button
  // can be reached.
  EXPECT_TRUE(IsOn(signIn));
  Press(kTopButtons + "LoginBtn");
  Press("LoginView/SafeArea/Down/LeftBtn");
  Press(kTake);
  Press("LoginView/SafeArea/BG/Title/CloseBtn");
  EXPECT_FALSE(IsOn(signIn));

  const std::string tasks = kTopButtons + "TaskBtn/RedPoint";
  EXPECT_TRUE(IsOn(tasks));
  Press(kTopButtons + "TaskBtn");
  Press("TaskView/SafeArea/MiddleInfo/Task/TaskScroll/Viewport/Content/#0/GetBtn");
  Press("TaskView/SafeArea/ExitBtn");
  EXPECT_FALSE(IsOn(tasks));

  const std::string events = kTabs + "Activity/RedPoint";
  EXPECT_FALSE(IsOn(events));
  // Wave 3 earns only the first box, so a single claim is enough to put the badge out.
  LevelHub::Ins().SetEndlessWave(3);
  EXPECT_TRUE(IsOn(events));
  EquipHub::Ins().AutoEquip();
  OpenTab("Activity");
  Step();
  Press(kEnterEndless);
  Press("EndlessPopView/SafeArea/Middle/Progress/Node1");
  Press(kTake);
  Press("EndlessPopView/SafeArea/CloseBtn");
  EXPECT_FALSE(IsOn(events));

  const std::string equipment = kTabs + "Equip/RedPoint";
  EXPECT_FALSE(IsOn(equipment));
  // The first entry is the id of the part and the second the count needed. Adding exactly that
  // much pays for one upgrade, after which the badge has nothing left to announce.
  const auto& parts = AllTabs().TbWeapon.Get(10001).NeedWeapon;
  User().AddItemNum(parts.at(0), parts.at(1));
  EXPECT_TRUE(IsOn(equipment));
  OpenTab("Equip");
  Press(kFirstCard);
  Press(kUpgrade);
  Press("EquipInfoView/SafeArea/CloseBtn");
  EXPECT_FALSE(IsOn(equipment));

  // Adding the negative of the current count brings it to zero, which locks the button. Midnight
  // has to fill it again and light the sign-in and task badges as well.
  LevelHub::Ins().AddClearNum(-LevelHub::Ins().LevelData().ClearNum());
  OpenTab("Level");
  EXPECT_TRUE(IsLocked("LevelView/SafeArea/DownInfo/PassBtn"));
  PassMidnight();
  EXPECT_TRUE(IsOn(signIn));
  EXPECT_TRUE(IsOn(tasks));
  EXPECT_FALSE(IsLocked("LevelView/SafeArea/DownInfo/PassBtn"));
}

// The tables open the events only after this guide's chapter, hence the direct way in.
using EmptySlotTest = GameTest;

TEST_F(EmptySlotTest, BothStartsCallTheGuideWhileItStillPromptsAndTheNoticeAfterwards) {
  BootGame();
  // The guide is switched on here because the test depends on it, and chapters 1 and 2 are passed
  // to reach the point where it prompts.
  FuncConfig::Ins().IsOpenGameGuide = true;
  for (int level = 1; level <= 2; ++level) LevelHub::Ins().SetPassNode(level, 3);
  EquipHub::Ins().UnloadEquip(10001);
  UIManager& ui = UIManager::Ins();
  for (const std::string& start : {std::string("LevelView/SafeArea/DownInfo/StartBtn"), kEnterEndless}) {
    SCOPED_TRACE(start);
    // The events tab is still closed at this chapter, so its window is opened directly and not
    // through the menu.
    if (start == kEnterEndless) ui.SkipWindow<ActivityViewController>();
    // Leaves the guide one prompt for each of the two buttons. The first tap uses it up, so the
    // second must fall through to the ordinary notice.
    GameGuideHub::Ins().GameGuideData().SetPromptNewEquipNum(1);
    RunFor(0.5f);
    Tap(start);
    // The guide's window does not have to be there in the same frame as the tap, so it is waited
    // for before the notice is ruled out.
    RunUntil([&] { return static_cast<bool>(ui.GetWindow<GameGuideViewController>()); });
    EXPECT_FALSE(ui.GetWindow<PromptViewController>());
    ui.HideWindow<GameGuideViewController>();
    RunFor(0.5f);
    Tap(start);
    EXPECT_TRUE(ui.GetWindow<PromptViewController>());
    ui.HideWindow<PromptViewController>();
  }
}

}  // namespace
}  // namespace test
