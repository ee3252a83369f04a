/*
 * Carries out the bot's presses and waits, and tells it which buttons can be used. Press goes
 * through Touch, which waits for a still screen, scrolls, taps and sits out a video, and then
 * through TakeRewards. TakeRewards presses a popup's button through Press again, so popups that
 * follow one another are cleared in a chain. Waits made through Await throw after kPatience
 * seconds, with the shown windows in the message.
 */
#include "play/bot/hands.h"

#include <fmt/ranges.h>

#include "data/hubs/user_hub.h"
#include "engine/ui/canvas.h"
#include "engine/ui/scroll_view.h"
#include "play/player/command.h"
#include "play/player/gestures.h"
#include "play/player/paths.h"
#include "play/player/windows.h"
#include "shell/video/advertisement.h"
#include "ui/framework/qb_button.h"
#include "ui/framework/ui_manager.h"

namespace play {
namespace {

using namespace tarnwick;

constexpr double kReactionSeconds = 0.4;
constexpr double kPatience = 20;
constexpr int kMostSwipes = 8;
constexpr float kLongestSwipe = 0.45f;  // of the list's height

constexpr std::pair<const char*, const char*> kRewardPopups[] = {{"BoxGachaView", "BoxGachaView/GetBtn"},
                                                                 {"GetRewardView", "GetRewardView/GetBtn"},
                                                                 {"BoxAnimView", "BoxAnimView/GetBtn"}};

// A window that is opening or closing moves its buttons under the finger, or is about to cover them.
bool AreWindowsStill() {
  // Before the manager exists there is no window that could move. An empty handle or a window
  // without a view counts as still too.
  if (!UIManager::Exists()) return true;
  const auto isStill = [](const Handle<BaseController>& window) {
    return !window || !window->View() || !window->View()->IsFading();
  };
  const UIManager& windows = UIManager::Ins();
  return std::ranges::all_of(windows.ShownWindows(), isStill) &&
         std::ranges::all_of(windows.CachedWindows(), isStill);
}

}  // namespace

bool IsOffered(const std::string& path) {
  const ObjectHandle object = FindPath(path);
  // An object without a QbButton is offered as soon as it is found, which lets IsMarked use this
  // for a red point.
  return object && !(object->Get<QbButton>() && object->Get<QbButton>()->IsLocked());
}

bool IsMarked(const std::string& path) { return IsOffered(path + "/RedPoint"); }

std::vector<std::string> PathsBelow(const std::string& path) {
  std::vector<std::string> paths;
  for (const SceneObject* child : RequirePath(path)->ChildList()) {
    // The number counts active children only: if the first of three is inactive, the others become
    // #0 and #1. A path therefore goes stale when a child before it appears, vanishes or moves.
    if (child->IsActive()) paths.push_back(fmt::format("{}/#{}", path, paths.size()));
  }
  return paths;
}

void Hands::Press(const std::string& path) {
  Touch(path);
  TakeRewards();
}

bool Hands::PressIfOffered(const std::string& path) {
  if (!IsOffered(path)) return false;
  Press(path);
  return true;
}

bool Hands::PressIfMarked(const std::string& path) { return IsMarked(path) && PressIfOffered(path); }

bool Hands::PressVideo(const std::string& path) {
  // False means that nothing was pressed, which ends the callers' loops.
  return (_watchesVideos || UserHub::Ins().GetAdCoupon() > 0) && PressIfOffered(path);
}

bool Hands::TakeRewards() {
  for (const auto& [view, button] : kRewardPopups) {
    if (!IsShown(view)) continue;
    Await(button, [&] { return IsOffered(button); });
    Press(button);
    return true;
  }
  return false;
}

void Hands::Await(const std::string& what, const std::function<bool()>& condition) {
  if (!player.WaitUntil(condition, kPatience))
    Fail("waited in vain for {}, with {} shown", what, fmt::join(ShownViews(), ", "));
}

// Lists rebuild their cells at any time, so the object is looked up afresh after every frame. Like a player,
// it lets a window finish opening or closing, and what is in it finish popping in or sliding, before it
// reaches into one.
void Hands::Touch(const std::string& path) {
  Await(path, [&] {
    const ObjectHandle object = FindPath(path);
    return object && AreWindowsStill() && IsWindowAtRest(*object);
  });
  ScrollTo(path);
  player.WaitUntil([&] { return FindTapPoint(*RequirePath(path)).has_value(); }, kPatience);
  Tap(player, *RequirePath(path));
  Await("the end of a video", [] { return !Advertisement::Instance().IsBusy(); });
  player.Wait(kReactionSeconds);
}

void Hands::ScrollTo(const std::string& path) {
  const auto list = RequirePath(path)->GetInParents<ScrollView>();
  for (int swipe = 0; list && swipe < kMostSwipes; ++swipe) {
    const Rect window = ScreenRectOf(list->Host());
    const float reach = window.Size().y * kLongestSwipe;
    const float offset = window.Center().y - PlaceOnScreen(*RequirePath(path)).Center().y;
    // With a list 1000 high, reach is 450. A cell 700 past the centre gives a drag of 450, which
    // leaves it 250 away, near enough if it can also be tapped. One that is near but covered is
    // dragged on towards the centre. After kMostSwipes it gives up quietly and leaves the outcome
    // to Touch.
    if (std::abs(offset) < reach && FindTapPoint(*RequirePath(path))) return;
    Drag(player, window.Center(), window.Center() + Vec2(0, std::clamp(offset, -reach, reach)));
    player.Wait(kReactionSeconds);
  }
}

}  // namespace play
