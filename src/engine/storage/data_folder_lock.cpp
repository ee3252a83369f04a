/*
 * Creates the data folder and holds a lock on it through an open descriptor, so that a second copy
 * of the game fails to start there.
 */
#include "engine/storage/data_folder_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cstring>

#include "engine/core/application.h"

namespace engine {
namespace {

FatalError CannotUse(const std::filesystem::path& folder, const std::string& reason) {
  return FatalError("The data folder " + folder.string() + " cannot be used: " + reason + ".");
}

}  // namespace

DataFolderLock::DataFolderLock() {
  const auto& folder = App().dataFolder;
  std::error_code failure;
  std::filesystem::create_directories(folder, failure);
  if (failure) throw CannotUse(folder, failure.message());

  // A program started by the game would otherwise inherit the descriptor and could hold the lock
  // after the game has ended.
  _descriptor = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (_descriptor < 0) throw CannotUse(folder, std::strerror(errno));
  // A file system that has no locks is no reason to stay away.
  if (flock(_descriptor, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
    // The destructor does not run when the constructor throws.
    close(_descriptor);
    throw CannotUse(folder, "another copy of the game is running on it");
  }
}

DataFolderLock::~DataFolderLock() { close(_descriptor); }

}  // namespace engine
