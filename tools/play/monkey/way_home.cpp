/*
 * Steers the game back to its home screen by looking, acting and waiting in turn until home has
 * stayed clear for several looks in a row. Each step either follows the guide or taps the least
 * worn button within reach. The wear counts last for one search, which keeps it from tapping the
 * same useless button for ever.
 */
#include "play/monkey/way_home.h"

#include <fmt/ranges.h>

#include <map>

#include "engine/core/time.h"
#include "play/monkey/targets.h"
#include "play/player/command.h"
#include "play/player/gestures.h"
#include "play/player/guide_follower.h"
#include "play/player/paths.h"
#include "play/player/windows.h"

namespace play {
namespace {

using namespace engine;

constexpr double kLookSeconds = 0.5;
constexpr int kMostLooks = 1200;
constexpr int kLooksAtRest = 3;  // a popup or a guide may follow the home screen's arrival

// How the paths of the buttons end that lead towards home. They are tried before all others.
constexpr std::string_view kExits[] = {"/GoHomeBtn", "/CloseBtn", "/BtnClose",   "/ExitBtn",
                                       "/GetBtn",    "/BtnGet",   "/LeftBtnBtn", "/Menu/Level"};
// So often, and then any other button has its turn too.
constexpr int kHeadStart = 3;

bool IsHome() {
  const ObjectHandle start = FindPath("LevelView/SafeArea/DownInfo/StartBtn");
  const ObjectHandle tab = FindPath("MainView/SafeArea/DownInfo/Menu/Level");
  // A tap point is found only where nothing covers the button, so a popup over either one means
  // not home yet.
  return start && tab && FindTapPoint(*start) && FindTapPoint(*tab) && !IsGuideShown();
}

bool IsFighting() { return IsShown("GameBattleView") && !IsShown("GameMainView"); }

class WayFinder {
 public:
  explicit WayFinder(Player& player) : _player(player) {}

  void TakeStep() {
    if (IsGuideShown()) return FollowGuideStep(_player);
    std::vector<Target> buttons = ReachableButtons();
    if (IsFighting()) std::erase_if(buttons, IsPauseButton);
    if (buttons.empty()) return;
    const Target button = std::ranges::min(buttons, {}, [this](const Target& each) { return Wear(each); });
    ++_tries[button.path];
    TapAt(_player, button.point);
  }

 private:
  int Wear(const Target& button) {
    const bool isExit = IsPauseButton(button) ||
                        std::ranges::any_of(kExits, [&](auto exit) { return button.path.ends_with(exit); });
    // An exit starts at -3 and so goes before a fresh button at 0. After three taps it ties with
    // that button, and the first in the list wins; after four it stands at 1 and the fresh one
    // goes first.
    return _tries[button.path] - (isExit ? kHeadStart : 0);
  }

  Player& _player;
  std::map<std::string, int> _tries;
};

}  // namespace

void FindWayHome(Player& player) {
  WayFinder finder(player);
  for (int look = 0, atRest = 0; atRest < kLooksAtRest; ++look) {
    if (look == kMostLooks) Fail("no touch leads home from {}", fmt::join(ShownViews(), ", "));
    atRest = IsHome() ? atRest + 1 : 0;
    // Once home shows, nothing more is tapped, since a tap could lead away again.
    if (atRest == 0) finder.TakeStep();
    player.Wait(kLookSeconds);
  }
  // A window may close and leave time slowed or stopped, which the look of the home screen would
  // not show.
  if (Time::Scale() != 1) Fail("at home, time runs at {} times its speed", Time::Scale());
}

}  // namespace play
