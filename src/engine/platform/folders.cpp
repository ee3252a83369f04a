/*
 * Works out where the player's files, the shipped content and short-lived files live, from the
 * environment and the program's own path.
 */
#include "engine/platform/folders.h"

#include <cstdlib>

#include "engine/core/application.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

// The variable counts only if it holds an absolute path; an empty or relative one falls back to
// HOME. With HOME=/home/player and no XDG_DATA_HOME, the data base is /home/player/.local/share.
fs::path BaseFolder(const char* variable, const char* belowHome) {
  const char* chosen = std::getenv(variable);
  if (chosen && fs::path(chosen).is_absolute()) return chosen;
  const char* home = std::getenv("HOME");
  if (!home || !*home)
    throw FatalError("there is no home folder to keep the save in; name one with --data-dir");
  return fs::path(home) / belowHome;
}

}  // namespace

UserFolders UserFolders::Standard(std::string_view application) {
  return {BaseFolder("XDG_DATA_HOME", ".local/share") / application,
          BaseFolder("XDG_CONFIG_HOME", ".config") / application,
          BaseFolder("XDG_STATE_HOME", ".local/state") / application};
}

// A program at /opt/game/bin/play gives /opt/game/share, whatever the working directory.
fs::path ShareFolder() { return fs::read_symlink("/proc/self/exe").parent_path().parent_path() / "share"; }

void UseContentIn(const fs::path& share) {
  App().builtinFolder = share / "tarnwick/Builtin";
  App().packageFolder = share / "tarnwick/DefaultPackage";
}

TemporaryFolder::TemporaryFolder() {
  std::string pattern = fs::temp_directory_path() / "tarnwick-XXXXXX";
  // mkdtemp writes the chosen name over the X's in place, so afterwards the pattern is the real
  // path.
  if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot create " + pattern);
  _path = pattern;
}

TemporaryFolder::~TemporaryFolder() {
  // With an error code remove_all reports failure instead of throwing, which a destructor must not
  // do.
  std::error_code ignored;
  fs::remove_all(_path, ignored);
}

}  // namespace engine
