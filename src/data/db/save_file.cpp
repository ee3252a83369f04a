#include "data/db/save_file.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>
#include <system_error>

#include "engine/core/log.h"
#include "engine/storage/replace_file.h"

namespace tarnwick {
namespace {

namespace fs = std::filesystem;

constexpr const char* kCreateTable =
    "CREATE TABLE IF NOT EXISTS DbNode("
    "ObjId BLOB PRIMARY KEY NOT NULL, Name TEXT UNIQUE NOT NULL, Version INTEGER NOT NULL, Data BLOB)";
// A row that another program changes or deletes loses its checksum, and is then read as it stands.
constexpr const char* kCreateChecksums[] = {
    "CREATE TABLE IF NOT EXISTS DbNodeHash(ObjId BLOB PRIMARY KEY NOT NULL, Hash INTEGER NOT NULL)",
    "CREATE TRIGGER IF NOT EXISTS DbNodeChanged AFTER UPDATE ON DbNode "
    "BEGIN DELETE FROM DbNodeHash WHERE ObjId = OLD.ObjId; END",
    "CREATE TRIGGER IF NOT EXISTS DbNodeDeleted AFTER DELETE ON DbNode "
    "BEGIN DELETE FROM DbNodeHash WHERE ObjId = OLD.ObjId; END"};
constexpr const char* kFind =
    "SELECT n.ObjId, n.Name, n.Version, n.Data, h.Hash FROM DbNode n LEFT JOIN DbNodeHash h USING(ObjId) "
    "WHERE n.Name = ?";
// Before the indexes are known to be sound.
constexpr const char* kNewer =
    "SELECT n.ObjId, n.Name, n.Version, n.Data, h.Hash FROM DbNode n LEFT JOIN DbNodeHash h NOT INDEXED "
    "USING(ObjId) WHERE n.Version > ?";
constexpr const char* kChecked =
    "SELECT n.ObjId, n.Name, n.Version, n.Data, h.Hash FROM DbNode n JOIN DbNodeHash h USING(ObjId)";
constexpr const char* kNewerWithoutChecksums =
    "SELECT ObjId, Name, Version, Data, NULL FROM DbNode WHERE Version > ?";
constexpr const char* kWrite =
    "INSERT INTO DbNode(ObjId, Name, Version, Data) VALUES(randomblob(?), ?, ?, ?) "
    "ON CONFLICT(Name) DO UPDATE SET Version = excluded.Version, Data = excluded.Data";
constexpr const char* kWriteChecksum =
    "INSERT OR REPLACE INTO DbNodeHash(ObjId, Hash) SELECT ObjId, ? FROM DbNode WHERE Name = ?";
// A row written later has a greater rowid; the last writes under a key went to its newest row.
constexpr const char* kOlderCopies =
    "SELECT n.ObjId, n.Name, n.Version, n.Data, h.Hash, n.rowid, h.rowid FROM DbNode n NOT INDEXED "
    "LEFT JOIN DbNodeHash h NOT INDEXED USING(ObjId) "
    "WHERE n.rowid < (SELECT max(m.rowid) FROM DbNode m NOT INDEXED WHERE m.Name = n.Name) ORDER BY n.rowid";
constexpr const char* kOlderCopiesWithoutChecksums =
    "SELECT n.ObjId, n.Name, n.Version, n.Data, NULL, n.rowid, NULL FROM DbNode n NOT INDEXED "
    "WHERE n.rowid < (SELECT max(m.rowid) FROM DbNode m NOT INDEXED WHERE m.Name = n.Name) ORDER BY n.rowid";
// SQLite's smallest page.
constexpr uintmax_t kShortestDatabase = 512;

bool HasTable(engine::Database& database, const char* name) {
  return database.Prepare("SELECT 1 FROM sqlite_schema WHERE type = 'table' AND name = ?").Bind(name).Step();
}

DbNode ReadNode(const engine::Statement& row) {
  DbNode node{.Name = row.Text(1), .Version = static_cast<int>(row.Integer(2)), .Data = row.Blob(3)};
  const auto id = row.Blob(0);
  std::copy_n(id.begin(), std::min(id.size(), node.ObjId.size()), node.ObjId.begin());
  if (!row.IsNull(4)) node.StoredChecksum = static_cast<uint64_t>(row.Integer(4));
  return node;
}

// A first start finds the folder empty, or holding no more than what an earlier start made of the save before
// it was ended: the settings, the log, a record put aside are all signs that a game was played here.
bool WasPlayedIn(const fs::path& folder) {
  const std::string save = SaveFile::kFileName;
  std::error_code ignored;
  for (const auto& entry : fs::directory_iterator(folder, ignored)) {
    const std::string name = entry.path().filename().string();
    if (name != save && name != save + "-wal" && name != save + "-shm") return true;
  }
  return false;
}

// With the log beside it, which another reader would also need.
fs::path PutAside(const fs::path& file) {
  fs::path aside = engine::FreeCopyName(file, "unreadable");
  std::error_code failure;
  fs::rename(file, aside, failure);
  if (failure)
    throw engine::DatabaseError("it holds no records, and cannot be put aside: " + failure.message());
  fs::rename(file.string() + "-wal", aside.string() + "-wal", failure);
  fs::remove(file.string() + "-shm", failure);
  return aside;
}

// Reads and nothing more, so that a file refused here is left as it was.
void Vet(engine::Database& database, int newestVersion) {
  if (!HasTable(database, "DbNode")) return;
  // A table of that name but of another shape fails here, and not at the first save.
  database.Prepare(kWrite);
  const bool hasChecksums = HasTable(database, "DbNodeHash");
  auto rows = database.Prepare(hasChecksums ? kNewer : kNewerWithoutChecksums);
  for (rows.Bind(newestVersion); rows.Step();) {
    // A version that damage has changed is no sign of a newer game.
    const DbNode node = ReadNode(rows);
    if (!node.IsIntact()) continue;
    throw engine::DatabaseError(fmt::format(
        "its record {} comes from a newer copy of the game (version {}, where this one writes {})", node.Name,
        node.Version, newestVersion));
  }
}

struct OlderCopy {
  std::string name;
  fs::path kept;
};

// Keeps the bytes of every row but the newest of each key, and leaves those rows and their checksums out of
// the rebuilt file.
engine::Database::LeftOut DropOlderCopies(engine::Database& database, const fs::path& folder,
                                          std::vector<OlderCopy>& dropped) {
  engine::Database::LeftOut leftOut;
  if (!HasTable(database, "DbNode")) return leftOut;
  const bool hasChecksums = HasTable(database, "DbNodeHash");
  for (auto rows = database.Prepare(hasChecksums ? kOlderCopies : kOlderCopiesWithoutChecksums);
       rows.Step();) {
    const DbNode node = ReadNode(rows);
    fs::path kept = SaveFile::KeepBytes(folder, node);
    if (kept.empty())
      throw engine::DatabaseError("the bytes of an older copy of the record " + node.Name +
                                  " cannot be kept");
    dropped.push_back({node.Name, std::move(kept)});
    leftOut["DbNode"].push_back(rows.Integer(5));
    if (!rows.IsNull(6)) leftOut["DbNodeHash"].push_back(rows.Integer(6));
  }
  return leftOut;
}

// Creates the tables that the file lacks.
void Prepare(engine::Database& database) {
  database.Execute(kCreateTable);
  for (const char* sql : kCreateChecksums) database.Execute(sql);
}

// Puts the file aside, to `aside`, and begins a new one. Where no new one can be begun, as on a full disk,
// the old one goes back, so that the game stops with the file as it was and finds it again at the next start.
engine::Database Replace(const fs::path& file, const engine::Database::Vetting& vet, fs::path& aside) {
  aside = PutAside(file);
  try {
    engine::Database database(file, vet);
    Prepare(database);
    return database;
  } catch (const engine::DatabaseError&) {
    std::error_code ignored;
    fs::remove(file.string() + "-wal", ignored);
    fs::remove(file.string() + "-shm", ignored);
    fs::rename(aside, file, ignored);
    fs::rename(aside.string() + "-wal", file.string() + "-wal", ignored);
    aside.clear();
    throw;
  }
}

}  // namespace

SaveFile::SaveFile(const fs::path& folder, int newestVersion) : _database(Open(folder, newestVersion)) {
  Prepare(_database);
}

engine::Database SaveFile::Open(const fs::path& folder, int newestVersion) {
  const engine::Database::Vetting vet = [newestVersion](engine::Database& database) {
    Vet(database, newestVersion);
  };
  std::vector<OlderCopy> dropped;
  const engine::Database::Mending mend = [&](engine::Database& database) {
    return DropOlderCopies(database, folder, dropped);
  };
  const fs::path file = folder / kFileName;
  std::error_code failure;
  const uintmax_t size = fs::file_size(file, failure);
  const bool existed = !failure;
  // The game never leaves a file shorter than a page, even when it is ended as it makes one.
  if (existed && size < kShortestDatabase && (size > 0 || WasPlayedIn(folder)))
    return Replace(file, vet, _setAside);
  std::optional<engine::Database> opened;
  try {
    opened.emplace(file, vet, mend);
  } catch (const engine::DatabaseError&) {
    // The file is as it was, and still holds those bytes.
    for (const OlderCopy& copy : dropped) fs::remove(copy.kept, failure);
    throw;
  }
  engine::Database database = std::move(*opened);
  for (const auto& [name, kept] : dropped) {
    engine::LogWarning(
        fmt::format("The record {} was stored in more than one row. Its newest row is read, and the bytes of "
                    "an older one are kept in {}.",
                    name, kept.string()));
  }
  if (!existed || size < kShortestDatabase || HasTable(database, "DbNode") || !WasPlayedIn(folder))
    return database;
  { const engine::Database closed = std::move(database); }
  return Replace(file, vet, _setAside);
}

fs::path SaveFile::KeepBytes(const fs::path& folder, const DbNode& node) {
  // A name read from a damaged file may hold anything, and must not lead out of the folder.
  std::string name = node.Name;
  std::ranges::replace_if(
      name, [](char c) { return !std::isalnum(static_cast<unsigned char>(c)) && c != '_'; }, '_');
  fs::path path = engine::FreeCopyName(folder / name, "unreadable");
  try {
    // On the disk before the save goes on to write over the record: a power cut keeps them too.
    engine::ReplaceFile(path, {reinterpret_cast<const char*>(node.Data.data()), node.Data.size()});
    return path;
  } catch (const std::system_error&) {
    // Part of the bytes would pass for all of them.
    std::error_code ignored;
    fs::remove(path.string() + ".part", ignored);
    return {};
  }
}

std::optional<DbNode> SaveFile::Find(const std::string& name) {
  auto row = _database.Prepare(kFind);
  if (!row.Bind(name).Step()) return FindMisnamed(name);
  return ReadNode(row);
}

// Damage to a row's name leaves the row out of reach of its key, and rebuilding the index of names makes the
// damaged name the one that counts. The checksum, which covers the name that the row was written under, still
// tells which row that was.
std::optional<DbNode> SaveFile::FindMisnamed(const std::string& name) {
  for (auto rows = _database.Prepare(kChecked); rows.Step();) {
    DbNode node = ReadNode(rows);
    if (node.IsIntact()) continue;
    const std::string damaged = std::exchange(node.Name, name);
    if (!node.IsIntact()) continue;
    engine::LogWarning(fmt::format(
        "The record {} is stored under the damaged name {}, and is read from there.", name, damaged));
    return node;
  }
  return std::nullopt;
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
  auto writeChecksum = _database.Prepare(kWriteChecksum);
  for (const DbNode& node : nodes) {
    write.Bind(std::ssize(node.ObjId), node.Name, node.Version, node.Data).Step();
    writeChecksum.Bind(static_cast<int64_t>(node.Checksum()), node.Name).Step();
  }
  transaction.Commit();
}

void SaveFile::Delete(const std::string& name) {
  _database.Prepare("DELETE FROM DbNode WHERE Name = ?").Bind(name).Step();
}

void SaveFile::Clear() {
  engine::Transaction transaction(_database);
  _database.Execute("DELETE FROM DbNode");
  _database.Execute("DELETE FROM DbNodeHash");
  transaction.Commit();
}

}  // namespace tarnwick
