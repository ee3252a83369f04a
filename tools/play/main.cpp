/*
 * Runs the game off screen by a script from a file or from standard input, with its answers on
 * standard output. The options are parsed first, then Play creates the runtime, sets the
 * surroundings and opens either the game or an empty stage before the script starts. The exit code
 * reports success when the script went well and nothing was logged as an error. Exceptions end in
 * main, which prints them to standard error.
 */
#include <CLI/CLI.hpp>
#include <fmt/format.h>

#include <fstream>
#include <iostream>

#include "engine/core/application.h"
#include "engine/core/date_time.h"
#include "engine/core/random.h"
#include "engine/platform/folders.h"
#include "engine/platform/screen_size.h"
#include "play/player/player.h"
#include "play/player/stage.h"
#include "shell/game.h"
#include "shell/settings.h"

namespace {

using namespace engine;

// The seed, clock, locale and screen size have fixed defaults, so that runs don't depend on the
// machine's own settings.
struct Options {
  std::string dataFolder;
  std::string package;
  uint64_t seed = 1;
  std::string locale = "en_US";
  std::string clock = "2027-01-04T09:00:00";
  std::string size = "540x960";
  std::pair<float, float> insets;
  bool noBoot = false;
  bool noGuide = false;
  bool verbose = false;
  std::string script;
};

void Declare(CLI::App& app, Options& options) {
  // Applies to options that are added later, so it must come first; it makes the help show the
  // default values.
  app.option_defaults()->always_capture_default();
  app.add_option("--data-dir", options.dataFolder, "Where the save is kept; a temporary folder by default");
  app.add_option("--package", options.package, "Another folder in place of the installed package");
  app.add_option("--seed", options.seed, "Of all chance");
  app.add_option("--locale", options.locale, "The device's locale");
  app.add_option("--clock", options.clock, "The local time at the start");
  app.add_option("--size", options.size, "Of the screen");
  // "47,34" gives 47 pixels at the top and 34 at the bottom.
  app.add_option("--insets", options.insets, "TOP,BOTTOM: the pixels outside the safe area")->delimiter(',');
  app.add_flag("--no-boot", options.noBoot, "Begin on an empty stage with all content open, not in the game");
  app.add_flag("--no-guide", options.noGuide, "Switch the guide off, so that a new player begins at home");
  app.add_flag("--verbose", options.verbose, "Print the whole log");
  app.add_option("script", options.script, "Standard input by default")->check(CLI::ExistingFile);
}

void SetSurroundings(const Options& options, const std::filesystem::path& dataFolder) {
  const auto clock = DateTime::Parse(options.clock);
  if (!clock)
    throw std::invalid_argument('"' + options.clock + "\" is not a time such as 2027-01-04T09:00:00");
  // Clock, seed and folders are all set before the game starts, so that its start-up already sees
  // them.
  Service<WallClock>().Set(*clock);
  Random::Seed(options.seed);
  App().dataFolder = App().configFolder = dataFolder;
  App().locale = options.locale;
  App().screenSize = ParseScreenSize(options.size);
  App().screenInsets = {.top = options.insets.first, .bottom = options.insets.second};
  UseContentIn(ShareFolder());
  // Comes after UseContentIn so that a folder given by the user has the last word.
  if (!options.package.empty()) App().packageFolder = options.package;
  if (options.noGuide) tarnwick::Settings::Get().guide = false;
}

bool Play(const Options& options) {
  // Declared ahead of the runtime and so destroyed after it: the folder outlasts whatever still
  // uses it during shutdown. It is made even when a data folder is given.
  const TemporaryFolder temporary;
  Runtime runtime;
  SetSurroundings(options, options.dataFolder.empty() ? temporary.Path().string() : options.dataFolder);
  options.noBoot ? play::OpenStage() : tarnwick::StartGame();
  std::ifstream file(options.script);
  // With no script the file stream above was never opened, and standard input is read instead.
  const bool ok = play::Player().RunScript(options.script.empty() ? std::cin : file, std::cout);
  App().RequestQuit();
  // A failure that the application has recorded is turned into an exception here, so it counts
  // even if the script itself went well.
  if (!App().Failure().empty()) throw FatalError(App().Failure());
  return ok;
}

}  // namespace

int main(int argc, char** argv) {
  try {
    Options options;
    CLI::App app("Plays Tarnwick off screen by a script. The command `help` lists the others.",
                 "tarnwick-play");
    Declare(app, options);
    // This macro returns from main by itself, both after printing the help and on a wrong option.
    CLI11_PARSE(app, argc, argv);
    ConfigureLog(options.verbose);
    bool loggedError = false;
    // Stays in place until Play has returned, so errors logged during start-up and shutdown count
    // too.
    const LogTap tap([&](LogLevel level, std::string_view) { loggedError |= level == LogLevel::Error; });
    // Play has to stand on the left: the flag is read after the run, when it is final.
    return Play(options) && !loggedError ? EXIT_SUCCESS : EXIT_FAILURE;
  } catch (const std::exception& error) {
    fmt::print(stderr, "tarnwick-play: {}\n", error.what());
    return EXIT_FAILURE;
  }
}
