/*
 * Lets the bot play a number of chapters with the habits given as options, and answers with its
 * tally and a line for each run.
 */
#include "play/bot/bot.h"
#include "play/player/command.h"

namespace play {
namespace {

Bot::Habits ReadHabits(Arguments& arguments) {
  Bot::Habits habits;
  while (!arguments.IsEmpty()) {
    const std::string option = arguments.Word();
    if (option == "no-upgrades") {
      habits.upgrades = false;
    } else if (option == "no-refreshes") {
      habits.refreshes = false;
    } else if (option == "no-videos") {
      habits.watchesVideos = false;
    } else {
      // Thrown while the bot is being set up, so a mistyped option stops the command before any
      // chapter is played.
      throw UsageError("there is no option " + option);
    }
  }
  return habits;
}

void Report(const Bot& bot, Answer& answer) {
  answer["passed"] = bot.Victories();
  // Runs that were not won: 7 runs with 5 victories give 2.
  answer["defeats"] = std::ssize(bot.Runs()) - bot.Victories();
  answer["days"] = bot.Days();
  Answer& runs = answer["runs"] = Answer::array();
  for (const Bot::Run& run : bot.Runs())
    runs.push_back(
        {{"chapter", run.chapter}, {"day", run.day}, {"won", run.isVictory}, {"health", run.lowestHealth}});
}

void PlayChapters(Player& player, Arguments& arguments, Answer& answer) {
  const int chapters = arguments.Integer();
  Bot bot(player, ReadHabits(arguments));
  try {
    bot.Pass(chapters);
  } catch (...) {
    // A bot that fails midway still reports the runs it finished; the rethrow keeps the command a
    // failure.
    Report(bot, answer);
    throw;
  }
  Report(bot, answer);
}

PLAY_COMMAND("bot", "CHAPTERS [no-upgrades] [no-refreshes] [no-videos]", PlayChapters);

}  // namespace
}  // namespace play
