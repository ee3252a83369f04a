#include "engine/storage/database.h"

#include <sqlite3.h>

namespace engine {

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
  if (result != SQLITE_OK) throw DatabaseError(sqlite3_errmsg(sqlite3_db_handle(_statement.get())));
}

void Database::Closer::operator()(sqlite3* connection) const { sqlite3_close_v2(connection); }

Database::Database(const std::filesystem::path& file) {
  sqlite3* connection = nullptr;
  const int result =
      sqlite3_open_v2(file.c_str(), &connection, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
  _connection.reset(connection);
  if (result != SQLITE_OK) throw DatabaseError(sqlite3_errstr(result));
  // SQLite quietly settles for reading a file that it may not write.
  if (sqlite3_db_readonly(connection, "main") != 0) throw DatabaseError("the file is read-only");
  CheckIntegrity();
  Execute("PRAGMA journal_mode = WAL");
  Execute("PRAGMA synchronous = NORMAL");
}

Statement Database::Prepare(std::string_view sql) {
  sqlite3_stmt* statement = nullptr;
  if (sqlite3_prepare_v2(_connection.get(), sql.data(), static_cast<int>(sql.size()), &statement, nullptr) !=
      SQLITE_OK) {
    throw DatabaseError(sqlite3_errmsg(_connection.get()));
  }
  return Statement(statement);
}

void Database::Checkpoint() { Execute("PRAGMA wal_checkpoint(PASSIVE)"); }

void Database::CheckIntegrity() {
  auto check = Prepare("PRAGMA quick_check(1)");
  if (check.Step() && check.Text(0) != "ok") throw DatabaseError("the file is damaged: " + check.Text(0));
}

Transaction::Transaction(Database& database) : _database(database) { _database.Execute("BEGIN IMMEDIATE"); }

Transaction::~Transaction() {
  // Some failures end the transaction by themselves.
  sqlite3* connection = _database._connection.get();
  if (!sqlite3_get_autocommit(connection)) sqlite3_exec(connection, "ROLLBACK", nullptr, nullptr, nullptr);
}

}  // namespace engine
