#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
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
  // What the player can do about a failure.
  enum class Cause { Other, DiskFull, CannotWrite };

  explicit DatabaseError(const std::string& message, Cause cause = Cause::Other)
      : runtime_error(message), cause(cause) {}

  Cause cause;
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
  bool IsNull(int column) const;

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
// one. The log is moved into the file whenever it holds a few hundred kilobytes, and then cut back, so that
// it never takes much more of the disk than that.
class Database {
 public:
  // Creates a missing file. One that is no database, is damaged or cannot be written is refused and left as
  // it is. Damage that lies only in the indexes, which the rows can rebuild, is mended: the file as it was is
  // first copied to "<file>.<n>.before-repair", with its log beside the copy, then its rows are written to a
  // new file with the same tables, indexes and triggers, which takes its place once it is found sound. `vet`
  // may refuse the file by throwing: it runs after the check and before anything, the repair included, is
  // written. A refused file keeps its log as it was. `mend` runs before the rows are copied and names, by
  // table, the rowids of rows to leave out, such as those that would break a unique index; unless the new
  // file is then sound, it is deleted and the file refused as it was.
  using Vetting = std::function<void(Database&)>;
  using LeftOut = std::map<std::string, std::vector<int64_t>>;
  using Mending = std::function<LeftOut(Database&)>;
  explicit Database(const std::filesystem::path& file, const Vetting& vet = {}, const Mending& mend = {});

  Statement Prepare(std::string_view sql);
  void Execute(std::string_view sql) { Prepare(sql).Step(); }

  // Moves the log into the file, waits for the disk and empties the log.
  void Checkpoint();

  // The copy that the indexes' repair left, if any.
  const std::filesystem::path& RepairCopy() const { return _repairCopy; }

 private:
  friend class Transaction;
  friend class Statement;
  struct Closer {
    void operator()(sqlite3* connection) const;
  };

  [[noreturn]] static void Fail(sqlite3* connection);
  void CheckIntegrity(const std::filesystem::path& file, const Vetting& vet, const Mending& mend);
  void Rebuild(const std::filesystem::path& file, const Mending& mend);
  std::vector<std::string> IntegrityProblems(bool quick = false);
  bool AreInIndexesOnly(const std::vector<std::string>& problems);
  static void CopyTo(const std::filesystem::path& file, const std::filesystem::path& copy);

  std::unique_ptr<sqlite3, Closer> _connection;
  std::filesystem::path _repairCopy;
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

// The first free name of the form "<file>.<n>.<suffix>", counting from 1.
std::filesystem::path FreeCopyName(const std::filesystem::path& file, std::string_view suffix);

}  // namespace engine
