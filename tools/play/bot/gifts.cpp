/*
 * Collects what the home screen gives away: sign-in gifts, task rewards, a spin of the wheel and
 * main task rewards. ClaimGifts opens the level tab first, then runs the four in turn. Each opens
 * its own window if there is something to fetch and closes it again, so that the next finds its
 * button uncovered.
 */
#include "data/hubs/prize_wheel_hub.h"
#include "data/hubs/task_hub.h"
#include "play/bot/hands.h"
#include "play/bot/screens.h"
#include "play/player/windows.h"

namespace play {
namespace {

using namespace tarnwick;

const std::string kTopButtons = "MainView/SafeArea/UpInfo/Level/";

void SignIn(Hands& hands) {
  if (!hands.PressIfMarked(kTopButtons + "LoginBtn")) return;
  while (hands.PressIfOffered("LoginView/SafeArea/Down/LeftBtn")) continue;
  hands.Press("LoginView/SafeArea/BG/Title/CloseBtn");
}

// A claim sorts the list anew.
void ClaimRows(Hands& hands, const std::string& list) {
  // A press ends the any_of, and the loop then lists the rows afresh, because the old paths may
  // name other rows after the sorting.
  const auto claim = [&](const std::string& row) { return hands.PressIfMarked(row + "/GetBtn"); };
  while (std::ranges::any_of(PathsBelow(list + "/Viewport/Content"), claim)) continue;
}

void ClaimTasks(Hands& hands) {
  if (!hands.PressIfMarked(kTopButtons + "TaskBtn")) return;
  const std::string window = "TaskView/SafeArea/";
  for (const char* page : {"DayBtn", "WeekBtn"}) {
    hands.Press(window + "DownInfo/" + page);
    ClaimRows(hands, window + "MiddleInfo/Task/TaskScroll");
    // The boxes are looked at after the rows of the page, so those that the claims have just
    // filled are taken too.
    for (const std::string& box : PathsBelow(window + "MiddleInfo/Task/Progress/ProgressBG/Node")) {
      if (IsOffered(box + "/Sparkles")) hands.Press(box);
    }
  }
  hands.Press(window + "DownInfo/OnlineBtn");
  ClaimRows(hands, window + "MiddleInfo/Online/OnlineScroll");
  hands.Press(window + "ExitBtn");
}

void SpinTheWheel(Hands& hands) {
  // The wheel's data is asked first, so that the window is not opened for nothing.
  if (PrizeWheelHub::Ins().PrizeWheelData().IsAD() || !hands.PressIfMarked(kTopButtons + "PrizeWheelBtn"))
    return;
  if (hands.PressVideo("PrizeWheelView/SafeArea/Down/RightBtn"))
    hands.Await("the wheel's prize", [&] { return hands.TakeRewards(); });
  hands.Press("PrizeWheelView/SafeArea/BG/CloseBtn");
}

void ClaimMainTasks(Hands& hands) {
  auto& tasks = TaskHub::Ins();
  if (!tasks.IsCompleteMainTask() || tasks.IsMainTaskOver()) return;
  if (!hands.PressIfOffered("LevelView/SafeArea/Middle/MainTaskBtn")) return;
  while (hands.PressIfMarked("MainTaskView/SafeArea/BG/GetBtn")) continue;
  // The window may already have closed after the last claim, so it is closed only if still shown.
  if (IsShown("MainTaskView")) hands.Press("MainTaskView/SafeArea/CloseBtn");
}

}  // namespace

void ClaimGifts(Hands& hands) {
  OpenTab(hands, "Level");
  SignIn(hands);
  ClaimTasks(hands);
  SpinTheWheel(hands);
  ClaimMainTasks(hands);
}

}  // namespace play
