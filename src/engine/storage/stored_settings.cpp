#include "engine/storage/stored_settings.h"

#include "engine/core/application.h"

namespace engine {

StoredSettings::StoredSettings() : _database(App().dataFolder / "settings.db") {
  _database.Execute("CREATE TABLE IF NOT EXISTS Setting(Key TEXT PRIMARY KEY NOT NULL, Value TEXT NOT NULL)");
}

std::string StoredSettings::GetString(const std::string& key, const std::string& fallback) {
  auto row = _database.Prepare("SELECT Value FROM Setting WHERE Key = ?");
  return row.Bind(key).Step() ? row.Text(0) : fallback;
}

void StoredSettings::SetString(const std::string& key, const std::string& value) {
  _database.Prepare("INSERT OR REPLACE INTO Setting VALUES(?, ?)").Bind(key, value).Step();
}

void StoredSettings::DeleteAll() { _database.Execute("DELETE FROM Setting"); }

}  // namespace engine
