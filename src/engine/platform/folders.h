#pragma once

#include <filesystem>
#include <string_view>

namespace engine {

// Where a player's files go.
struct UserFolders {
  // By the XDG conventions. Throws FatalError if there is no home folder.
  static UserFolders Standard(std::string_view application);
  static UserFolders AllIn(const std::filesystem::path& folder) { return {folder, folder, folder}; }

  std::filesystem::path data;
  std::filesystem::path config;
  std::filesystem::path log;
};

// The folder "share" beside the one that holds the running program.
std::filesystem::path ShareFolder();

// Tells the application where its two packages are.
void UseContentIn(const std::filesystem::path& share);

// A new, empty folder that is removed again with all that it holds.
class TemporaryFolder {
 public:
  TemporaryFolder();
  ~TemporaryFolder();
  TemporaryFolder(const TemporaryFolder&) = delete;
  TemporaryFolder& operator=(const TemporaryFolder&) = delete;

  const std::filesystem::path& Path() const { return _path; }

 private:
  std::filesystem::path _path;
};

}  // namespace engine
