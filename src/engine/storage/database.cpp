#include "engine/storage/database.h"

#include <sqlite3.h>

#include <cerrno>
#include <regex>
#include <set>

#include "engine/core/log.h"

namespace engine {
namespace {

// About 256 KiB of pages: a few seconds of play at the most.
constexpr int kPagesBeforeCheckpoint = 64;
constexpr int kLogBytesKept = 256 << 10;
constexpr int kProblemsListed = 1000;

DatabaseError::Cause CauseOf(sqlite3* connection) {
  const int code = sqlite3_extended_errcode(connection);
  const int system = sqlite3_system_errno(connection);
  if ((code & 0xff) == SQLITE_FULL || system == ENOSPC || system == EDQUOT)
    return DatabaseError::Cause::DiskFull;
  if ((code & 0xff) == SQLITE_READONLY || (code & 0xff) == SQLITE_CANTOPEN || (code & 0xff) == SQLITE_PERM ||
      system == EROFS || system == EACCES || system == EPERM) {
    return DatabaseError::Cause::CannotWrite;
  }
  return DatabaseError::Cause::Other;
}

}  // namespace

void Statement::Finalizer::operator()(sqlite3_stmt* statement) const { sqlite3_finalize(statement); }

bool Statement::Step() {
  const int result = sqlite3_step(_statement.get());
  if (result != SQLITE_ROW && result != SQLITE_DONE) Check(result);
  return result == SQLITE_ROW;
}

int64_t Statement::Integer(int column) const { return sqlite3_column_int64(_statement.get(), column); }

std::string Statement::Text(int column) const {
  const auto bytes = Blob(column);
  return {bytes.begin(), bytes.end()};
}

std::vector<uint8_t> Statement::Blob(int column) const {
  const auto* first = static_cast<const uint8_t*>(sqlite3_column_blob(_statement.get(), column));
  return {first, first + sqlite3_column_bytes(_statement.get(), column)};
}

bool Statement::IsNull(int column) const {
  return sqlite3_column_type(_statement.get(), column) == SQLITE_NULL;
}

void Statement::Reset() { sqlite3_reset(_statement.get()); }

void Statement::BindAt(int index, int64_t number) {
  Check(sqlite3_bind_int64(_statement.get(), index, number));
}

void Statement::BindAt(int index, std::string_view text) {
  Check(
      sqlite3_bind_text64(_statement.get(), index, text.data(), text.size(), SQLITE_TRANSIENT, SQLITE_UTF8));
}

void Statement::BindAt(int index, std::span<const uint8_t> blob) {
  Check(sqlite3_bind_blob64(_statement.get(), index, blob.data(), blob.size(), SQLITE_TRANSIENT));
}

void Statement::Check(int result) const {
  if (result != SQLITE_OK) Database::Fail(sqlite3_db_handle(_statement.get()));
}

void Database::Closer::operator()(sqlite3* connection) const { sqlite3_close_v2(connection); }

void Database::Fail(sqlite3* connection) {
  throw DatabaseError(sqlite3_errmsg(connection), CauseOf(connection));
}

Database::Database(const std::filesystem::path& file, const Vetting& vet, const Mending& mend) {
  std::error_code absent;
  const bool hasLog = std::filesystem::file_size(file.string() + "-wal", absent) > 0 && !absent;
  sqlite3* connection = nullptr;
  const int result =
      sqlite3_open_v2(file.c_str(), &connection, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
  _connection.reset(connection);
  if (result != SQLITE_OK) throw DatabaseError(sqlite3_errstr(result));
  sqlite3_extended_result_codes(connection, 1);
  try {
    // SQLite quietly settles for reading a file that it may not write.
    if (sqlite3_db_readonly(connection, "main") != 0) throw DatabaseError("the file is read-only");
    CheckIntegrity(file, vet, mend);
  } catch (...) {
    // Closing would otherwise move the log into the file that was refused, and delete the log.
    if (hasLog) sqlite3_db_config(connection, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    throw;
  }
  Execute("PRAGMA journal_mode = WAL");
  Execute("PRAGMA synchronous = NORMAL");
  Execute("PRAGMA wal_autocheckpoint = " + std::to_string(kPagesBeforeCheckpoint));
  Execute("PRAGMA journal_size_limit = " + std::to_string(kLogBytesKept));
}

Statement Database::Prepare(std::string_view sql) {
  sqlite3_stmt* statement = nullptr;
  if (sqlite3_prepare_v2(_connection.get(), sql.data(), static_cast<int>(sql.size()), &statement, nullptr) !=
      SQLITE_OK) {
    Fail(_connection.get());
  }
  return Statement(statement);
}

void Database::Checkpoint() { Execute("PRAGMA wal_checkpoint(TRUNCATE)"); }

std::vector<std::string> Database::IntegrityProblems() {
  std::vector<std::string> problems;
  for (auto row = Prepare("PRAGMA integrity_check(" + std::to_string(kProblemsListed) + ")"); row.Step();) {
    if (row.Text(0) != "ok") problems.push_back(row.Text(0));
  }
  return problems;
}

// The check names an index by its name when an entry is missing or left over, and a damaged tree of pages by
// the number of its first page. Pages that nothing points to any more follow from a damaged tree.
bool Database::AreInIndexesOnly(const std::vector<std::string>& problems) {
  if (problems.size() >= kProblemsListed) return false;
  std::set<int64_t> indexPages;
  for (auto row = Prepare("SELECT rootpage FROM sqlite_schema WHERE type = 'index'"); row.Step();)
    indexPages.insert(row.Integer(0));
  static const std::regex entry(".* (missing from|in|of) index \\S+$");
  static const std::regex tree("^Tree (\\d+) page .*");
  static const std::regex unused("^Page \\d+(:| is) never used$");
  bool isTreeDamaged = false;
  bool isPageLost = false;
  std::smatch match;
  for (const std::string& problem : problems) {
    if (std::regex_match(problem, match, tree)) {
      if (!indexPages.contains(std::stoll(match[1]))) return false;
      isTreeDamaged = true;
    } else if (std::regex_match(problem, unused)) {
      isPageLost = true;
    } else if (!std::regex_match(problem, entry)) {
      return false;
    }
  }
  return isTreeDamaged || !isPageLost;
}

void Database::CheckIntegrity(const std::filesystem::path& file, const Vetting& vet, const Mending& mend) {
  const std::vector<std::string> problems = IntegrityProblems();
  const DatabaseError damaged("the file is damaged: " +
                              (problems.empty() ? std::string() : problems.front()));
  if (!problems.empty() && !AreInIndexesOnly(problems)) throw damaged;
  if (vet) vet(*this);
  if (problems.empty()) return;

  const std::filesystem::path copy = FreeCopyName(file, "before-repair");
  CopyTo(file, copy);
  bool isMended = false;
  try {
    Transaction transaction(*this);
    Reindex(mend);
    isMended = IntegrityProblems().empty();
    if (isMended) transaction.Commit();
  } catch (const DatabaseError&) {
    isMended = false;
  }
  if (!isMended) {
    std::error_code ignored;
    std::filesystem::remove(copy, ignored);
    std::filesystem::remove(copy.string() + "-wal", ignored);
    throw damaged;
  }
  _repairCopy = copy;
  LogWarning("The indexes of " + file.string() + " were damaged and have been rebuilt from its rows (" +
             problems.front() + "). The file as it was is kept as " + copy.string() + ".");
}

// A failed rebuild undoes only itself, and leaves the transaction open for the rows to be mended.
void Database::Reindex(const Mending& mend) {
  try {
    Execute("REINDEX");
    return;
  } catch (const DatabaseError&) {
    if (!mend || sqlite3_extended_errcode(_connection.get()) != SQLITE_CONSTRAINT_UNIQUE) throw;
  }
  mend(*this);
  Execute("REINDEX");
}

// Byte for byte, with the log that a reader of the copy also needs.
void Database::CopyTo(const std::filesystem::path& file, const std::filesystem::path& copy) {
  std::error_code failure;
  std::filesystem::copy_file(file, copy, failure);
  const std::filesystem::path log = file.string() + "-wal";
  if (!failure && std::filesystem::exists(log, failure))
    std::filesystem::copy_file(log, copy.string() + "-wal", failure);
  if (failure) {
    throw DatabaseError("the damaged file cannot be copied: " + failure.message(),
                        failure == std::errc::no_space_on_device ? DatabaseError::Cause::DiskFull
                                                                 : DatabaseError::Cause::Other);
  }
}

Transaction::Transaction(Database& database) : _database(database) { _database.Execute("BEGIN IMMEDIATE"); }

Transaction::~Transaction() {
  // Some failures end the transaction by themselves.
  sqlite3* connection = _database._connection.get();
  if (!sqlite3_get_autocommit(connection)) sqlite3_exec(connection, "ROLLBACK", nullptr, nullptr, nullptr);
}

std::filesystem::path FreeCopyName(const std::filesystem::path& file, std::string_view suffix) {
  std::filesystem::path path;
  std::error_code ignored;
  for (int copy = 1; path.empty() || std::filesystem::exists(path, ignored); ++copy)
    path = file.string() + "." + std::to_string(copy) + "." + std::string(suffix);
  return path;
}

}  // namespace engine
