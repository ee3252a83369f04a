#include "engine/ui/canvas.h"
#include "play/player/command.h"
#include "ui/framework/ui_manager.h"

namespace play {
namespace {

using namespace tarnwick;
using Windows = std::vector<Handle<BaseController>>;

constexpr double kDefaultPatience = 30;

// Before start-up has made the window manager there are none.
Windows Shown() { return UIManager::Exists() ? UIManager::Ins().ShownWindows() : Windows(); }
Windows Cached() { return UIManager::Exists() ? UIManager::Ins().CachedWindows() : Windows(); }

Handle<BaseController> Named(const Windows& windows, const std::string& view) {
  const auto found =
      std::ranges::find(windows, view, [](const auto& window) { return window->Config().ViewName; });
  return found == windows.end() ? nullptr : *found;
}

bool IsAtRest(const std::string& view) {
  const auto window = Named(Shown(), view);
  return window && !window->View()->IsFading();
}

bool IsGone(const std::string& view) {
  const auto hidden = Named(Cached(), view);
  return !Named(Shown(), view) && !(hidden && hidden->View()->IsFading());
}

void ListWindows(Player&, Arguments&, Answer& answer) {
  Windows windows = Shown();
  std::ranges::stable_sort(windows, {}, [](const auto& window) {
    const Canvas& canvas = *window->View()->RootCanvas();
    return std::tuple(canvas.sortingLayer, canvas.sortingOrder, canvas.Host().SiblingIndex());
  });
  Answer& names = answer["windows"] = Answer::array();
  for (const auto& window : windows) names.push_back(window->Config().ViewName);
}

void Await(Player& player, const std::string& view, bool gone, double seconds) {
  if (player.WaitUntil([&] { return gone ? IsGone(view) : IsAtRest(view); }, seconds)) return;
  Fail("{} is {} after {} s", view, gone ? "still there" : "not shown", seconds);
}

void Until(Player& player, Arguments& arguments, Answer&) {
  const std::string word = arguments.Word();
  const bool gone = word.starts_with('!');
  Await(player, word.substr(gone ? 1 : 0), gone, arguments.NumberOr(kDefaultPatience));
}

// Whole numbers are passed as ints and all else as texts.
void Open(Player& player, Arguments& arguments, Answer&) {
  const std::string view = arguments.Word();
  const WindowType* type = Registry<WindowType>::Find(view);
  if (!type) Fail("there is no window {}", view);
  WindowArgs args;
  while (!arguments.IsEmpty()) {
    arguments.NextIsNumber() ? args.Append(arguments.Integer()) : args.Append(arguments.Word());
  }
  UIManager::Ins().ShowWindow(*type, LoadType::SYNC, false, std::move(args));
  player.Step();
  Await(player, view, false, kDefaultPatience);
}

void Close(Player& player, Arguments& arguments, Answer&) {
  const std::string view = arguments.Word();
  const auto window = Named(Shown(), view);
  if (!window) Fail("{} is not shown", view);
  window->CloseSelf();
  Await(player, view, true, kDefaultPatience);
}

PLAY_COMMAND("windows", "", ListWindows);
PLAY_COMMAND("until", "[!]VIEW [SECONDS]", Until);
PLAY_COMMAND("open", "VIEW [ARGUMENT...]", Open);
PLAY_COMMAND("close", "VIEW", Close);

}  // namespace
}  // namespace play
