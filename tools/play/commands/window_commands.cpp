/*
 * Script commands that list, await, open and close windows by name. Those that wait share Await,
 * which runs the game until a view is at rest or gone and fails when the time is up. Opening and
 * closing use the default patience, while Until lets the script set its own.
 */
#include "play/player/command.h"
#include "play/player/windows.h"
#include "ui/framework/ui_manager.h"

namespace play {
namespace {

using namespace tarnwick;

constexpr double kDefaultPatience = 30;

void ListWindows(Player&, Arguments&, Answer& answer) { answer["windows"] = ShownViews(); }

void Await(Player& player, const std::string& view, bool gone, double seconds) {
  // To be shown means to be at rest, so a window that is still moving in doesn't count yet.
  if (player.WaitUntil([&] { return gone ? IsGone(view) : IsAtRest(view); }, seconds)) return;
  Fail("{} is {} after {} s", view, gone ? "still there" : "not shown", seconds);
}

void Until(Player& player, Arguments& arguments, Answer&) {
  const std::string word = arguments.Word();
  const bool gone = word.starts_with('!');
  // "!HomeView 5" waits up to 5 seconds for HomeView to go; "HomeView" alone waits up to 30 for it
  // to settle.
  Await(player, word.substr(gone ? 1 : 0), gone, arguments.NumberOr(kDefaultPatience));
}

// Whole numbers are passed as ints and all else as texts.
void Open(Player& player, Arguments& arguments, Answer&) {
  const std::string view = arguments.Word();
  const WindowType* type = Registry<WindowType>::Find(view);
  // Checked before the arguments are read, so an unknown name is reported as such.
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
  const auto window = FindWindow(view);
  if (!window) Fail("{} is not shown", view);
  window->CloseSelf();
  // Closing may take several frames, so the command returns once the view is gone.
  Await(player, view, true, kDefaultPatience);
}

PLAY_COMMAND("windows", "", ListWindows);
PLAY_COMMAND("until", "[!]VIEW [SECONDS]", Until);
PLAY_COMMAND("open", "VIEW [ARGUMENT...]", Open);
PLAY_COMMAND("close", "VIEW", Close);

}  // namespace
}  // namespace play
