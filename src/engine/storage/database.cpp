#include "engine/storage/database.h"

#include <fmt/format.h>
#include <sqlite3.h>

#include <cerrno>
#include <regex>
#include <set>
#include <sstream>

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
    // A repair may have opened the file anew.
    if (hasLog && _connection)
      sqlite3_db_config(_connection.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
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

// Each line that the check reports, without the line that names the database.
std::vector<std::string> Database::IntegrityProblems(bool quick) {
  std::vector<std::string> problems;
  const std::string check = quick ? "quick_check" : "integrity_check";
  for (auto row = Prepare("PRAGMA " + check + "(" + std::to_string(kProblemsListed) + ")"); row.Step();) {
    std::istringstream lines(row.Text(0));
    for (std::string line; std::getline(lines, line);) {
      if (line != "ok" && !line.starts_with("*** in database")) problems.push_back(line);
    }
  }
  return problems;
}

// The check names an index by its name when an entry is missing or left over, and a damaged page by its
// number. Pages that nothing points to any more follow from a damaged tree. Damage lies in the indexes alone
// when no page that it names belongs to a table or to the schema, and every other line names an index.
bool Database::AreInIndexesOnly(const std::vector<std::string>& problems) {
  if (problems.size() >= kProblemsListed) return false;
  std::set<int64_t> tablePages{1};  // where the schema begins, whatever an older SQLite calls its tree
  try {
    std::vector<std::string> tables{"sqlite_schema"};
    for (auto row = Prepare("SELECT name FROM sqlite_schema WHERE type = 'table'"); row.Step();)
      tables.push_back(row.Text(0));
    auto pages = Prepare("SELECT pageno FROM dbstat WHERE name = ?");
    for (const std::string& table : tables) {
      for (pages.Bind(table); pages.Step();) tablePages.insert(pages.Integer(0));
    }
  } catch (const DatabaseError&) {
    return false;  // a table's tree that cannot be walked
  }
  static const std::regex entry(".* (missing from|in|of) index \\S+$");
  static const std::regex page("[Pp]age (\\d+)");
  static const std::regex unused("^Page \\d+(:| is) never used$");
  bool isTreeDamaged = false;
  bool isPageLost = false;
  for (const std::string& problem : problems) {
    if (std::regex_match(problem, entry)) continue;
    bool namesPage = false;
    for (std::sregex_iterator match(problem.begin(), problem.end(), page), end; match != end; ++match) {
      if (tablePages.contains(std::stoll((*match)[1]))) return false;
      namesPage = true;
    }
    if (!namesPage) return false;
    (std::regex_match(problem, unused) ? isPageLost : isTreeDamaged) = true;
  }
  return isTreeDamaged || !isPageLost;
}

void Database::CheckIntegrity(const std::filesystem::path& file, const Vetting& vet, const Mending& mend) {
  std::vector<std::string> problems;
  try {
    problems = IntegrityProblems();
  } catch (const DatabaseError&) {
    // The full check stops at an index whose pages cannot be read; the check of the pages alone goes on.
    problems = IntegrityProblems(true);
    if (problems.empty()) throw;
  }
  const DatabaseError damaged("the file is damaged: " +
                              (problems.empty() ? std::string() : problems.front()));
  if (!problems.empty() && !AreInIndexesOnly(problems)) throw damaged;
  if (vet) vet(*this);
  if (problems.empty()) return;

  const std::filesystem::path copy = FreeCopyName(file, "before-repair");
  CopyTo(file, copy);
  try {
    Rebuild(file, mend);
  } catch (const DatabaseError& error) {
    std::error_code ignored;
    std::filesystem::remove(copy, ignored);
    std::filesystem::remove(copy.string() + "-wal", ignored);
    throw DatabaseError(damaged.what() + std::string(", and it could not be mended: ") + error.what(),
                        error.cause);
  }
  _repairCopy = copy;
  LogWarning("The indexes of " + file.string() + " were damaged and have been rebuilt from its rows (" +
             problems.front() + "). The file as it was is kept as " + copy.string() + ".");
}

namespace {

std::string Quoted(std::string_view name) {
  std::string quoted = "\"";
  for (const char c : name) quoted += c == '"' ? std::string("\"\"") : std::string(1, c);
  return quoted + "\"";
}

}  // namespace

// The rows are read from the tables' own pages, and none from an index, into a new file beside this one,
// which takes its place once it has the indexes and triggers too and is sound. Until then the file holds all
// that it held; only its log may have been moved into it.
void Database::Rebuild(const std::filesystem::path& file, const Mending& mend) {
  const LeftOut leftOut = mend ? mend(*this) : LeftOut();
  const std::filesystem::path fresh = file.string() + ".rebuilt";
  std::error_code ignored;
  std::filesystem::remove(fresh, ignored);
  std::filesystem::remove(fresh.string() + "-journal", ignored);
  std::vector<std::string> tables;
  std::vector<std::string> tableSql;
  std::vector<std::string> otherSql;
  for (auto row = Prepare("SELECT type, name, sql FROM sqlite_schema WHERE sql IS NOT NULL AND name NOT LIKE "
                          "'sqlite!_%' ESCAPE '!' ORDER BY type <> 'table', rowid");
       row.Step();) {
    if (row.Text(0) == "table") {
      tables.push_back(row.Text(1));
      tableSql.push_back(row.Text(2));
    } else {
      otherSql.push_back(row.Text(2));
    }
  }
  const auto onFresh = [&](const std::vector<std::string>& statements, bool check) {
    sqlite3* raw = nullptr;
    const int opened =
        sqlite3_open_v2(fresh.c_str(), &raw, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    const std::unique_ptr<sqlite3, Closer> connection(raw);
    if (opened != SQLITE_OK) throw DatabaseError(sqlite3_errstr(opened), CauseOf(raw));
    const auto run = [&](const std::string& sql) {
      if (sqlite3_exec(raw, sql.c_str(), nullptr, nullptr, nullptr) != SQLITE_OK) Fail(raw);
    };
    run("BEGIN");
    for (const std::string& sql : statements) run(sql);
    run("COMMIT");
    if (!check) return;
    sqlite3_stmt* statement = nullptr;
    sqlite3_prepare_v2(raw, "PRAGMA integrity_check(1)", -1, &statement, nullptr);
    const Statement result(statement);
    if (!statement || sqlite3_step(statement) != SQLITE_ROW ||
        std::string_view(reinterpret_cast<const char*>(sqlite3_column_text(statement, 0))) != "ok") {
      throw DatabaseError("the rebuilt file is not sound");
    }
  };
  try {
    onFresh(tableSql, false);
    Prepare("ATTACH DATABASE ? AS rebuilt").Bind(fresh.string()).Step();
    try {
      Transaction transaction(*this);
      for (const std::string& table : tables) {
        std::string columns = "rowid";
        auto column = Prepare("SELECT name FROM pragma_table_info(?, 'main')");
        for (column.Bind(table); column.Step();) columns += ", " + Quoted(column.Text(0));
        const std::string name = Quoted(table);
        std::string sql =
            fmt::format("INSERT INTO rebuilt.{0}({1}) SELECT {1} FROM main.{0} NOT INDEXED", name, columns);
        if (const auto out = leftOut.find(table); out != leftOut.end() && !out->second.empty()) {
          std::string rowids;
          for (const int64_t rowid : out->second)
            rowids += fmt::format("{}{}", rowids.empty() ? "" : ", ", rowid);
          sql += " WHERE rowid NOT IN (" + rowids + ")";
        }
        Execute(sql + " ORDER BY rowid");
      }
      transaction.Commit();
    } catch (...) {
      sqlite3_exec(_connection.get(), "DETACH DATABASE rebuilt", nullptr, nullptr, nullptr);
      throw;
    }
    Execute("DETACH DATABASE rebuilt");
    onFresh(otherSql, true);
    // Moves the log into the file as it was, so that no log is left to be read into the new one.
    Checkpoint();
  } catch (const DatabaseError&) {
    std::filesystem::remove(fresh, ignored);
    std::filesystem::remove(fresh.string() + "-journal", ignored);
    throw;
  }
  _connection.reset();
  std::error_code failure;
  std::filesystem::rename(fresh, file, failure);
  std::filesystem::remove(file.string() + "-wal", ignored);
  std::filesystem::remove(file.string() + "-shm", ignored);
  sqlite3* connection = nullptr;
  const int result = sqlite3_open_v2(file.c_str(), &connection, SQLITE_OPEN_READWRITE, nullptr);
  _connection.reset(connection);
  if (result != SQLITE_OK) throw DatabaseError(sqlite3_errstr(result));
  sqlite3_extended_result_codes(connection, 1);
  if (failure) {
    std::filesystem::remove(fresh, ignored);
    throw DatabaseError("the rebuilt file cannot take the place of the damaged one: " + failure.message());
  }
}

// Byte for byte, with the log that a reader of the copy also needs.
void Database::CopyTo(const std::filesystem::path& file, const std::filesystem::path& copy) {
  std::error_code failure;
  std::filesystem::copy_file(file, copy, failure);
  const std::filesystem::path log = file.string() + "-wal";
  if (!failure && std::filesystem::exists(log, failure))
    std::filesystem::copy_file(log, copy.string() + "-wal", failure);
  if (failure) {
    // Half a copy is of no use, and takes the space that the game needs.
    std::error_code ignored;
    std::filesystem::remove(copy, ignored);
    std::filesystem::remove(copy.string() + "-wal", ignored);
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
  // A link counts as taken even where it leads nowhere: nothing is written through it, or removed in its
  // place.
  for (int copy = 1; path.empty() || std::filesystem::exists(std::filesystem::symlink_status(path, ignored));
       ++copy)
    path = file.string() + "." + std::to_string(copy) + "." + std::string(suffix);
  return path;
}

}  // namespace engine
