#include "data/db/save_file.h"

namespace tarnwick {
namespace {

constexpr const char* kCreateTable =
    "CREATE TABLE IF NOT EXISTS DbNode("
    "ObjId BLOB PRIMARY KEY NOT NULL, Name TEXT UNIQUE NOT NULL, Version INTEGER NOT NULL, Data BLOB)";
constexpr const char* kFind = "SELECT ObjId, Version, Data FROM DbNode WHERE Name = ?";
constexpr const char* kWrite =
    "INSERT INTO DbNode(ObjId, Name, Version, Data) VALUES(randomblob(?), ?, ?, ?) "
    "ON CONFLICT(Name) DO UPDATE SET Version = excluded.Version, Data = excluded.Data";

}  // namespace

SaveFile::SaveFile(const std::filesystem::path& folder) : _database(folder / kFileName) {
  _database.Execute(kCreateTable);
  // A table of that name but of another shape fails here, and not at the first save.
  _database.Prepare(kWrite);
}

std::optional<DbNode> SaveFile::Find(const std::string& name) {
  auto row = _database.Prepare(kFind);
  if (!row.Bind(name).Step()) return std::nullopt;
  DbNode node{.Name = name, .Version = static_cast<int>(row.Integer(1)), .Data = row.Blob(2)};
  const auto id = row.Blob(0);
  std::copy_n(id.begin(), std::min(id.size(), node.ObjId.size()), node.ObjId.begin());
  return node;
}

std::vector<std::string> SaveFile::Names() {
  std::vector<std::string> names;
  for (auto row = _database.Prepare("SELECT Name FROM DbNode ORDER BY rowid"); row.Step();)
    names.push_back(row.Text(0));
  return names;
}

void SaveFile::Write(std::span<const DbNode> nodes) {
  engine::Transaction transaction(_database);
  auto write = _database.Prepare(kWrite);
  for (const DbNode& node : nodes)
    write.Bind(std::ssize(node.ObjId), node.Name, node.Version, node.Data).Step();
  transaction.Commit();
}

void SaveFile::Delete(const std::string& name) {
  _database.Prepare("DELETE FROM DbNode WHERE Name = ?").Bind(name).Step();
}

void SaveFile::Clear() { _database.Execute("DELETE FROM DbNode"); }

}  // namespace tarnwick
