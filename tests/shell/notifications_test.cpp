/*
 * Checks which reminders are scheduled when the player leaves, when they are shown and that they
 * go on return. Leaving is a pause of the application: it schedules the reminders, the wall clock
 * is then moved by hand, and the idling call delivers what is due. A recording notifier stands in
 * for the desktop except in the last two tests, which use the real one. The permission test
 * answers the game's own dialog and repeats the request after a relaunch.
 */
#include "data/hubs/login_hub.h"
#include "data/hubs/user_hub.h"
#include "data/red_points/red_point_util.h"
#include "engine/core/application.h"
#include "engine/platform/desktop_notifier.h"
#include "shell/game_test.h"
#include "shell/global_config.h"
#include "shell/notifications/notifications_mgr.h"

namespace tarnwick {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Pair;

struct RecordingNotifier : Notifier {
  void Show(const NotificationChannel&, const Notification& notification) override {
    // Kept by id, so showing an id again replaces its entry and withdrawing it leaves none.
    shown[notification.id] = notification.title;
  }
  void Withdraw(int id) override { shown.erase(id); }

  std::map<int, std::string> shown;
};

class Reminders : public test::GameTest {
 protected:
  Reminders() { BootGame(); }

  static std::map<int, DateTime> ScheduledOnLeaving() {
    App().SetPaused(true);
    // Copied while still paused, since the return clears the schedule.
    std::map<int, DateTime> times;
    for (const auto& [id, notification] : Notifications().Scheduled()) times[id] = notification.fireTime;
    App().SetPaused(false);
    EXPECT_THAT(Notifications().Scheduled(), IsEmpty());
    return times;
  }

  static void LeaveFor(double hours) {
    App().SetPaused(true);
    Service<WallClock>().Advance(TimeSpan::FromHours(hours));
    // No frames run while the application is paused, so the due reminders are handled from here.
    // The clock has to be moved first.
    App().idling();
  }
};

TEST_F(Reminders, FollowThePlayersRecords) {
  const DateTime tomorrow(2027, 1, 5, 0, 5);
  ASSERT_TRUE(RedPointUtil::IsHasLoginReward());
  EXPECT_THAT(ScheduledOnLeaving(), ElementsAre(Pair(1003, tomorrow)));

  // Leaves the power 2 below its maximum, whatever it was: from 30 of 30 it would take 30 - 30 + 2
  // = 2 and leave 28. Now there is a recovery to announce, and 1001 joins the schedule.
  UserHub::Ins().SubPowerNum(UserHub::Ins().GetPowerNum() - GlobalConfig::PowerMaxNum() + 2);
  // While today's login reward waits, 1002 is not scheduled. Once it is taken, the next one is
  // announced for tomorrow.
  LoginHub::Ins().GetRewardSuccess();
  const DateTime full = UserHub::Ins().UserData().PowerRecoverTime();
  EXPECT_THAT(ScheduledOnLeaving(),
              ElementsAre(Pair(1001, full), Pair(1002, tomorrow), Pair(1003, tomorrow)));
}

TEST_F(Reminders, ComeWhenDueAndAllowedAndGoOnReturn) {
  Notifications().notifier = std::make_unique<RecordingNotifier>();
  const auto& shown = static_cast<RecordingNotifier&>(*Notifications().notifier).shown;
  LeaveFor(24);
  // The wheel's reminder fell due in these 24 hours, but permission had not been given.
  EXPECT_THAT(shown, IsEmpty());
  App().SetPaused(false);

  Notifications().SetPermission(NotificationPermission::Allowed);
  App().locale = "zh_TW";
  LeaveFor(1);
  EXPECT_THAT(shown, IsEmpty());
  // The clock stood at about 9 on the 5th after the first absence. One hour later nothing is due,
  // and 23 more lead to about 9 on the 6th, past the reminder at 0:05.
  LeaveFor(23);
  EXPECT_THAT(shown, ElementsAre(Pair(1003, "幸運轉盤已刷新")));
  App().focusChanged(true);
  EXPECT_THAT(shown, IsEmpty());
}

TEST_F(Reminders, ThePermissionIsAskedOnceAtATimeAndRemembered) {
  std::vector<bool> answers;
  const auto request = [&] {
    NotificationsMgr::Ins().RequestPermission({this, [&](bool allowed) { answers.push_back(allowed); }});
  };
  for (const std::string button : {"DenyBtn", "AllowBtn"}) {
    request();
    // The second request finds the dialog already open and is answered false at once, and the
    // button then answers the first. That makes false, false for DenyBtn and false, true for
    // AllowBtn.
    request();
    RunFor(0.5f);
    Tap("PermissionView/SafeArea/Panel/" + button);
  }
  EXPECT_THAT(answers, ElementsAre(false, false, false, true));
  Relaunch();
  BootGame();
  // No dialog is tapped this time: the permission was saved, and true comes without asking.
  request();
  EXPECT_THAT(answers, ElementsAre(false, false, false, true, true));
}

// CTest runs these two by name, one on a session bus with a notification daemon and one with no bus.
class DISABLED_DesktopReminders : public Reminders {
 protected:
  void SetUp() override {
    Notifications().notifier = MakeDesktopNotifier("Tarnwick");
    Notifications().SetPermission(NotificationPermission::Allowed);
  }

  static std::string Output(const char* command) {
    const std::unique_ptr<FILE, int (*)(FILE*)> pipe(popen(command, "r"), pclose);
    std::string output;
    // Held as an int, so that EOF stays distinct from a byte of value 255.
    for (int byte; (byte = fgetc(pipe.get())) != EOF;) output += static_cast<char>(byte);
    return output;
  }
};

TEST_F(DISABLED_DesktopReminders, ReachTheDaemon) {
  LeaveFor(24);
  // The daemon is another process and answers in its own time, so its count is polled each frame.
  // The newline is part of the command's output.
  RunUntil([] { return Output("dunstctl count displayed") == "1\n"; });
  App().SetPaused(false);
  RunUntil([] { return Output("dunstctl count displayed") == "0\n"; });
  EXPECT_THAT(Output("dunstctl history"),
              testing::AllOf(HasSubstr("Tarnwick"), HasSubstr("Lucky wheel refreshed"),
                             HasSubstr("Come back and test your luck today.")));
}

TEST_F(DISABLED_DesktopReminders, AreOnlyLoggedWithoutAService) {
  LeaveFor(24);
  App().SetPaused(false);
  Step();
  EXPECT_THAT(LogLines(), testing::Contains(HasSubstr("cannot show a notification")));
}

}  // namespace
}  // namespace tarnwick
