/*
 * Script commands that work the game's debug options and ask for a rewarded video. A debug option
 * is looked up by its exact name.
 */
#include "engine/platform/debug_panel.h"
#include "play/player/command.h"
#include "shell/debug/debug_console.h"
#include "shell/debug/debug_options.h"
#include "shell/video/advertisement.h"

namespace play {
namespace {

using namespace tarnwick;

void Debug(Player&, Arguments& arguments, Answer&) {
  const std::string name = arguments.Word();
  if (name == "panel") return DebugConsole::Instance().Toggle();
  for (const DebugOption& option : DebugOptions::Instance().List()) {
    if (option.name != name) continue;
    // An option without a value is an action and reads no number. One with a value takes the next
    // number, moved into its range: with limits 0 and 10, 25 is stored as 10.
    if (!option.value) return option.action();
    *option.value = std::clamp(arguments.Integer(), option.least, option.most);
    return;
  }
  Fail("there is no debug option \"{}\"", name);
}

void Video(Player&, Arguments&, Answer&) {
  if (!Advertisement::Instance().ShowRewardAd({})) Fail("the request was refused");
}

PLAY_COMMAND("debug", "ACTION | FIELD NUMBER | panel", Debug);
PLAY_COMMAND("video", "", Video);

}  // namespace
}  // namespace play
