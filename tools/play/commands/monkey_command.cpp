/*
 * Runs the random player for a given number of actions and reports what it did. When a run fails,
 * the same report and the last actions go into the answer before the exception travels on
 * unchanged.
 */
#include "play/monkey/monkey.h"
#include "play/player/command.h"

namespace play {
namespace {

void Report(const Monkey& monkey, Answer& answer) {
  answer["actions"] = monkey.Actions();
  answer["buttons"] = monkey.ButtonsPressed();
  answer["views"] = monkey.ActionsByView();
}

void LetLoose(Player& player, Arguments& arguments, Answer& answer) {
  const int actions = arguments.Integer();
  Monkey monkey(player);
  try {
    monkey.Play(actions);
  } catch (...) {
    Report(monkey, answer);
    answer["last"] = monkey.LastActions();
    throw;
  }
  Report(monkey, answer);
}

PLAY_COMMAND("monkey", "COUNT", LetLoose);

}  // namespace
}  // namespace play
