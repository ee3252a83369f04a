#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace engine {

class DatabaseError : public std::runtime_error {
 public:
  using runtime_error::runtime_error;
};

// One prepared SQL statement. Values reach it only as bound parameters.
class Statement {
 public:
  // Starts the statement afresh with these parameters, which it copies.
  Statement& Bind(const auto&... parameters) {
    Reset();
    int index = 0;
    (BindAt(++index, parameters), ...);
    return *this;
  }

  // Runs up to the next row; false when there is none.
  bool Step();

  // The columns of the current row, counted from 0.
  int64_t Integer(int column) const;
  std::string Text(int column) const;
  std::vector<uint8_t> Blob(int column) const;

 private:
  friend class Database;
  struct Finalizer {
    void operator()(sqlite3_stmt* statement) const;
  };

  explicit Statement(sqlite3_stmt* statement) : _statement(statement) {}

  void Reset();
  void BindAt(int index, int64_t number);
  void BindAt(int index, std::string_view text);
  void BindAt(int index, std::span<const uint8_t> blob);
  void Check(int result) const;

  std::unique_ptr<sqlite3_stmt, Finalizer> _statement;
};

// An SQLite file, open for reading and writing. Every failure is a DatabaseError.
//
// Commits go to a write-ahead log and do not wait for the disk, so a frame can afford one. They survive the
// end of the process, however abrupt; a power cut may lose those since the last Checkpoint, but never half of
// one.
class Database {
 public:
  // Creates a missing file. One that is no database, is damaged or cannot be written is refused and left as
  // it is.
  explicit Database(const std::filesystem::path& file);

  Statement Prepare(std::string_view sql);
  void Execute(std::string_view sql) { Prepare(sql).Step(); }

  // Moves the log into the file and waits for the disk.
  void Checkpoint();

 private:
  friend class Transaction;
  struct Closer {
    void operator()(sqlite3* connection) const;
  };

  void CheckIntegrity();

  std::unique_ptr<sqlite3, Closer> _connection;
};

// Everything written while this lives is undone unless Commit succeeds.
class Transaction {
 public:
  explicit Transaction(Database& database);
  Transaction(const Transaction&) = delete;
  Transaction& operator=(const Transaction&) = delete;
  ~Transaction();

  void Commit() { _database.Execute("COMMIT"); }

 private:
  Database& _database;
};

}  // namespace engine
