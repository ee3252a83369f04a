/*
 * Moves between the home tabs and works the level tab: chapter boxes, sweeps, power and the start
 * of a run. OpenTab serves the other tabs' code as well. TurnTo builds on it to bring up a given
 * chapter, which must happen before a button of that chapter is pressed.
 */
#include "data/hubs/level_hub.h"
#include "play/bot/hands.h"
#include "play/bot/screens.h"
#include "play/player/player.h"
#include "play/player/windows.h"
#include "ui/framework/ui_manager.h"
#include "ui/home/levels/level_view.h"

namespace play {
namespace {

using namespace tarnwick;

const std::string kMiddle = "LevelView/SafeArea/Middle/";
const std::string kButtons = "LevelView/SafeArea/DownInfo/";

int ShownChapter() { return UIManager::Ins().GetWindow<LevelViewController>()->CurrLevel(); }

void TurnTo(Hands& hands, int chapter) {
  OpenTab(hands, "Level");
  while (ShownChapter() != chapter)
    hands.Press(kMiddle + (ShownChapter() < chapter ? "LevelRight" : "LevelLeft"));
}

// The current level can pass the last chapter: at 51 of 50 this gives 50, which the arrows can
// reach.
int NewestChapter() { return std::min(LevelHub::Ins().GetCurrLevel(), LevelHub::Ins().GetMaxLevelNum()); }

}  // namespace

// False means that the tab is masked and cannot be used. A tab whose view is already up is not
// pressed again and still gives true.
bool OpenTab(Hands& hands, const char* tab) {
  const std::string button = Format("MainView/SafeArea/DownInfo/Menu/{0}", tab);
  if (IsOffered(button + "/MaskBtn")) return false;
  if (!IsShown(Format("{0}View", tab))) hands.Press(button);
  return true;
}

// Starts at the newest chapter and goes left as long as the left arrow is marked, so the walk ends
// where the marks do.
void ClaimChapterBoxes(Hands& hands) {
  TurnTo(hands, NewestChapter());
  do {
    for (const char* box : {"Node1", "Node2", "Node3"}) hands.PressIfMarked(kMiddle + "Progress/" + box);
  } while (hands.PressIfMarked(kMiddle + "LevelLeft"));
}

bool Sweep(Hands& hands) {
  LevelHub& levels = LevelHub::Ins();
  if (levels.GetCurrPassLevel() == 0 || levels.LevelData().ClearNum() == 0) return false;
  TurnTo(hands, levels.GetCurrPassLevel());
  return hands.PressIfOffered(kButtons + "PassBtn");
}

// The window opens whenever power is short, and it says at once whether a video is still to be had.
bool AskForPower(Hands& hands) {
  const std::string window = "GetPowerView";
  const std::string popup = window + "/SafeArea/BG/";
  OpenTab(hands, "Level");
  hands.Press("MainView/SafeArea/UpInfo/Currency/Power/PowerAddBtn");
  hands.Await(window, [&] { return IsAtRest(window); });
  const bool isGranted = hands.PressVideo(popup + "RightBtn");
  while (hands.TakeRewards()) continue;
  // The window may have closed by itself once the video paid out. Either way it must be gone
  // before the caller goes on.
  if (IsShown(window)) hands.Press(popup + "LeftBtn");
  hands.Await("the power window to close", [&] { return IsGone(window); });
  return isGranted;
}

void StartChapter(Hands& hands) {
  TurnTo(hands, NewestChapter());
  hands.Press(kButtons + "StartBtn");
}

void StartEndless(Hands& hands) {
  OpenTab(hands, "Activity");
  hands.Press("ActivityCell/StartBtn");
  hands.Press("EndlessPopView/SafeArea/DownInfo/StartBtn");
}

}  // namespace play
