/*
 * Waits for a guide to show, then follows it by touch and answers with the step it has reached.
 * Without a number FollowGuide takes over; with one, that many single steps are made, and none for
 * zero or less.
 */
#include "play/player/command.h"
#include "play/player/guide_follower.h"
#include "ui/battle/guide/game_guide_hub.h"

namespace play {
namespace {

constexpr double kPatience = 30;

void Guide(Player& player, Arguments& arguments, Answer& answer) {
  if (!player.WaitUntil(IsGuideShown, kPatience)) Fail("no guide is shown after {} s", kPatience);
  if (arguments.IsEmpty()) {
    FollowGuide(player);
  } else {
    for (int steps = arguments.Integer(); steps > 0; --steps) FollowGuideStep(player);
  }
  const auto& hub = tarnwick::GameGuideHub::Ins();
  answer["step"] = fmt::format("{}-{}", hub.BIndex, hub.SIndex);
}

PLAY_COMMAND("guide", "[TOUCHES]", Guide);

}  // namespace
}  // namespace play
