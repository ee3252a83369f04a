/*
 * Reads the command line, sets up the engine and runs frames until the application quits. Play
 * does its work in a fixed order: folders, content, lock, log, window, audio device and then the
 * game. Errors from any of these steps, or one recorded while running, reach main as exceptions,
 * which prints them, shows them in a box and returns a failure code.
 */
#include <CLI/CLI.hpp>
#include <fmt/format.h>

#include "engine/audio/audio_system.h"
#include "engine/core/application.h"
#include "engine/platform/desktop_host.h"
#include "engine/platform/folders.h"
#include "engine/platform/screen_size.h"
#include "engine/platform/window.h"
#include "engine/storage/data_folder_lock.h"
#include "shell/game.h"
#include "shell/version.h"

namespace {

using namespace engine;

struct Options {
  std::string dataFolder;
  std::string size;
  bool verbose = false;
};

void Play(const Options& options) {
  std::optional<Vec2> size;
  // Left empty without the option, which leaves the choice of size to the host.
  if (!options.size.empty()) size = ParseScreenSize(options.size);
  const UserFolders folders =
      options.dataFolder.empty() ? UserFolders::Standard("tarnwick") : UserFolders::AllIn(options.dataFolder);
  // Declared before the host, so it is destroyed after it, also when an exception ends the
  // function.
  Runtime runtime;
  App().dataFolder = folders.data;
  App().configFolder = folders.config;
  UseContentIn(ShareFolder());
  Service<DataFolderLock>();  // before the log is opened, which a second copy of the game would empty
  ConfigureLog(options.verbose, folders.log / "tarnwick.log");

  DesktopHost host("Tarnwick", size);
  Audio().OpenDevice();
  tarnwick::StartGame();
  host.SetIcon("Image/Icon");
  while (!App().HasQuit()) host.RunFrame();
  // A failure noted during a frame only ends the loop; throwing it here lets main report it.
  if (!App().Failure().empty()) throw FatalError(App().Failure());
}

}  // namespace

int main(int argc, char** argv) {
  try {
    Options options;
    CLI::App app("Tarnwick: pack a battle car with weapons and drive it into the monsters.", "tarnwick");
    app.add_option("--data-dir", options.dataFolder, "Keep the save, the settings and the log here")
        ->type_name("DIR");
    app.add_option("--size", options.size, "The window's size, such as 540x960")->type_name("WxH");
    app.add_flag("--verbose", options.verbose, "Print the whole log, not only warnings and errors");
    app.set_version_flag("--version", "Tarnwick " + tarnwick::GameVersion());
    // This macro returns from main by itself after --help, --version or a bad argument, so no
    // window opens.
    CLI11_PARSE(app, argc, argv);
    Play(options);
  } catch (const std::exception& error) {
    fmt::print(stderr, "tarnwick: {}\n", error.what());
    // Started from a menu, the game has no terminal to say it in.
    ShowMessageBox("Tarnwick", error.what());
    return EXIT_FAILURE;
  }
}
