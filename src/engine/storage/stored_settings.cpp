/*
 * Keeps texts as rows of one table, with a map in front for changes not yet in the database. A
 * change enters the map first, then the whole map is written in one transaction and cleared only
 * after the commit. Reads look in the map before the table, so a change that could not be written
 * wins over the older row.
 */
#include "engine/storage/stored_settings.h"

#include <utility>

#include "engine/core/application.h"
#include "engine/core/log.h"

namespace engine {
namespace {

constexpr const char* kFileName = "settings.db";

}  // namespace

StoredSettings::StoredSettings() : _path(App().dataFolder / kFileName), _database(_path) {
  _database.Execute("CREATE TABLE IF NOT EXISTS Setting(Key TEXT PRIMARY KEY NOT NULL, Value TEXT NOT NULL)");
}

StoredSettings::~StoredSettings() {
  if (!_unwritten.empty()) WriteUnwritten();
}

std::string StoredSettings::GetString(const std::string& key, const std::string& fallback) {
  if (const auto unwritten = _unwritten.find(key); unwritten != _unwritten.end()) return unwritten->second;
  auto row = _database.Prepare("SELECT Value FROM Setting WHERE Key = ?");
  return row.Bind(key).Step() ? row.Text(0) : fallback;
}

void StoredSettings::SetString(const std::string& key, const std::string& value) {
  _unwritten.insert_or_assign(key, value);
  WriteUnwritten();
}

void StoredSettings::DeleteAll() {
  // Waiting changes go too, or the next write would bring them back.
  _unwritten.clear();
  _database.Execute("DELETE FROM Setting");
}

// As the save does: a long log is what fills a disk soonest, and moving it into the file frees its space.
void StoredSettings::WriteUnwritten() {
  try {
    try {
      Write();
    } catch (const DatabaseError&) {
      // A failed checkpoint is ignored, as the second write decides the outcome: its error reaches
      // the outer handler.
      try {
        _database.Checkpoint();
      } catch (const DatabaseError&) {
      }
      Write();
    }
  } catch (const DatabaseError& error) {
    if (!std::exchange(_isFailing, true)) {
      LogError("The settings cannot be written to " + _path.string() + ": " + error.what() +
               ". They are kept and written with the next change, as soon as the disk allows.");
    }
    return;
  }
  _unwritten.clear();
  if (std::exchange(_isFailing, false)) LogWarning("The settings are written again.");
}

void StoredSettings::Write() {
  // An exception before the commit undoes the rows already written, so the map still holds all
  // that is missing.
  Transaction transaction(_database);
  auto write = _database.Prepare("INSERT OR REPLACE INTO Setting VALUES(?, ?)");
  for (const auto& [key, value] : _unwritten) write.Bind(key, value).Step();
  transaction.Commit();
}

}  // namespace engine
