#pragma once

#include <filesystem>
#include <optional>
#include <span>

#include "data/db/db_node.h"
#include "engine/storage/database.h"

namespace tarnwick {

// The SQLite file that holds the player's progress: one table with a DbNode for each key. Every operation
// happens entirely or not at all, and throws engine::DatabaseError when it fails.
class SaveFile {
 public:
  static constexpr const char* kFileName = "save.db";

  explicit SaveFile(const std::filesystem::path& folder);

  std::optional<DbNode> Find(const std::string& name);
  std::vector<std::string> Names();

  // A key that is already stored keeps its ObjId.
  void Write(std::span<const DbNode> nodes);
  void Delete(const std::string& name);
  void Clear();

  // Waits until all that was written is on the disk itself.
  void Sync() { _database.Checkpoint(); }

 private:
  engine::Database _database;
};

}  // namespace tarnwick
