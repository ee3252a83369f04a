#pragma once

#include <filesystem>
#include <optional>
#include <span>

#include "data/db/db_node.h"
#include "engine/storage/database.h"

namespace tarnwick {

// The SQLite file that holds the player's progress: one table with a DbNode for each key, and beside it the
// checksum of each row's version and bytes. Every operation happens entirely or not at all, and throws
// engine::DatabaseError when it fails.
class SaveFile {
 public:
  static constexpr const char* kFileName = "save.db";

  // Refuses a file that holds a record of a newer version than this game writes. A file that holds no records
  // at all, although the folder shows that a game was played there, is put aside and a new one begun. Where
  // a key is stored in more than one row, which a damaged index of names let an earlier copy of the game
  // do, the newest row is kept and the others' bytes are kept as KeepBytes keeps them.
  explicit SaveFile(const std::filesystem::path& folder, int newestVersion = BaseDB::kVersion);

  // Copies the node's bytes to a new file in the folder, such as "User_Data.1.unreadable". Empty when that
  // fails.
  static std::filesystem::path KeepBytes(const std::filesystem::path& folder, const DbNode& node);

  // Where that file went; empty if it did not.
  const std::filesystem::path& SetAside() const { return _setAside; }
  // Where the file was copied before its indexes were rebuilt; empty if they were sound.
  const std::filesystem::path& RepairCopy() const { return _database.RepairCopy(); }

  std::optional<DbNode> Find(const std::string& name);
  std::vector<std::string> Names();

  // A key that is already stored keeps its ObjId.
  void Write(std::span<const DbNode> nodes);
  void Delete(const std::string& name);
  void Clear();

  // Waits until all that was written is on the disk itself, and empties the log.
  void Sync() { _database.Checkpoint(); }

 private:
  engine::Database Open(const std::filesystem::path& folder, int newestVersion);
  std::optional<DbNode> FindMisnamed(const std::string& name);

  std::filesystem::path _setAside;
  engine::Database _database;
};

}  // namespace tarnwick
