#pragma once

#include <map>
#include <string>

#include "engine/storage/database.h"

namespace engine {

// Small texts that outlast the run, by key, in a file of their own in the data folder. Reached as
// Service<StoredSettings>(). A change is written at once. One that cannot be written, as on a full disk, is
// kept and read back for the rest of the run, and written with the next change that can be; the log gets a
// line when writing begins to fail and another when it works again. Other failures are DatabaseErrors.
class StoredSettings {
 public:
  StoredSettings();
  ~StoredSettings();
  StoredSettings(const StoredSettings&) = delete;
  StoredSettings& operator=(const StoredSettings&) = delete;

  std::string GetString(const std::string& key, const std::string& fallback = {});
  void SetString(const std::string& key, const std::string& value);
  void DeleteAll();

 private:
  void WriteUnwritten();
  void Write();

  std::filesystem::path _path;
  Database _database;
  // Changes that wait for the disk, by key.
  std::map<std::string, std::string> _unwritten;
  bool _isFailing = false;
};

}  // namespace engine
