#pragma once

#include <string>

#include "engine/storage/database.h"

namespace engine {

// Small texts that outlast the run, by key, in a file of their own in the data folder. Reached as
// Service<StoredSettings>(). A change is written at once; every failure is a DatabaseError.
class StoredSettings {
 public:
  StoredSettings();

  std::string GetString(const std::string& key, const std::string& fallback = {});
  void SetString(const std::string& key, const std::string& value);
  void DeleteAll();

 private:
  Database _database;
};

}  // namespace engine
