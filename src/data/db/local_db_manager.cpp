#include "data/db/local_db_manager.h"

#include <fstream>

#include "data/db/nrbf/graph.h"
#include "data/db/save_file.h"
#include "engine/core/application.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/storage/data_folder_lock.h"
#include "engine/storage/stored_settings.h"

namespace tarnwick {

using namespace engine;

namespace {

constexpr const char* kReadFailure = "LOL GetData Error = ";
constexpr const char* kWriteFailure = "LOL saveData error = ";
constexpr const char* kEraseFailure = "The save could not be erased: ";

// Runs one operation on a database, and logs its failure.
bool Attempt(const char* failurePrefix, auto operation) {
  try {
    operation();
    return true;
  } catch (const DatabaseError& error) {
    LogError(failurePrefix + std::string(error.what()));
    return false;
  }
}

// Copies the node's bytes to a new file beside the save, such as "User_Data.1.unreadable".
bool PutAside(const DbNode& node) {
  std::filesystem::path path;
  std::error_code ignored;
  for (int copy = 1; path.empty() || std::filesystem::exists(path, ignored); ++copy) {
    path = App().dataFolder / (node.Name + "." + std::to_string(copy) + ".unreadable");
  }
  std::ofstream file(path, std::ios::binary);
  file.write(reinterpret_cast<const char*>(node.Data.data()), std::ssize(node.Data));
  file.close();
  return file.good();
}

}  // namespace

LocalDbManager::LocalDbManager() = default;
LocalDbManager::~LocalDbManager() = default;

void LocalDbManager::OnCreate() {
  Service<DataFolderLock>();
  try {
    _file = std::make_unique<SaveFile>(App().dataFolder);
  } catch (const DatabaseError& error) {
    throw FatalError("The saved game " + (App().dataFolder / SaveFile::kFileName).string() +
                     " cannot be opened: " + error.what() + ". It has been left as it is.");
  }
  _isWork = true;
  App().pauseChanged.Add({this, &LocalDbManager::OnPauseChanged});
  App().quitting.Add({this, &LocalDbManager::ForceImmediatelySave});
}

void LocalDbManager::OnUpdate() {
  _curTime += Time::UnscaledDelta();
  if (_curTime < kInterval) return;
  _curTime = 0;
  Flush();
}

void LocalDbManager::OnDestroy() { ForceImmediatelySave(); }

// A phone may end a paused game without another word.
void LocalDbManager::OnPauseChanged(bool isPaused) {
  if (isPaused) ForceImmediatelySave();
}

std::shared_ptr<BaseDB> LocalDbManager::GetData(const std::string& dataName,
                                                const std::type_info& recordClass) {
  std::optional<DbNode> node;
  if (!Attempt(kReadFailure, [&] { node = _file->Find(dataName); })) _protectedKeys.insert(dataName);
  return node ? Decode(*node, recordClass) : nullptr;
}

std::shared_ptr<BaseDB> LocalDbManager::Decode(const DbNode& node, const std::type_info& recordClass) {
  try {
    return node.GetData(recordClass);
  } catch (const nrbf::FormatError& error) {
    LogError(kReadFailure + std::string(error.what()));
    if (!PutAside(node)) _protectedKeys.insert(node.Name);
    return nullptr;
  }
}

OrderedMap<std::string, std::string> LocalDbManager::GetDataListNameDictionary() {
  OrderedMap<std::string, std::string> names;
  Attempt(kReadFailure, [&] {
    for (const std::string& name : _file->Names()) names.emplace(name, name);
  });
  return names;
}

void LocalDbManager::Save(std::shared_ptr<BaseDB> data) {
  if (!_isWork || _protectedKeys.contains(data->Name)) return;
  if (std::ranges::find(_waitSaveList, data) == _waitSaveList.end()) _waitSaveList.push_back(std::move(data));
}

void LocalDbManager::SaveData(std::shared_ptr<BaseDB> data) {
  Save(std::move(data));
  Flush();
}

void LocalDbManager::Flush() {
  const std::vector<DbNode> nodes = EncodeQueue();
  if (!nodes.empty() && Attempt(kWriteFailure, [&] { _file->Write(nodes); })) _waitSaveList.clear();
}

// A record that cannot be encoded leaves the queue: trying again would not help.
std::vector<DbNode> LocalDbManager::EncodeQueue() {
  std::vector<DbNode> nodes;
  for (auto& record : std::exchange(_waitSaveList, {})) {
    try {
      DbNode node;
      node.SetData(*record);
      nodes.push_back(std::move(node));
      _waitSaveList.push_back(std::move(record));
    } catch (const nrbf::FormatError& error) {
      LogError(kWriteFailure + std::string(error.what()));
    }
  }
  return nodes;
}

void LocalDbManager::ForceImmediatelySave() {
  if (!_isWork) return;
  Flush();
  Attempt(kWriteFailure, [this] { _file->Sync(); });
}

void LocalDbManager::Delete(const std::string& dataName) {
  std::erase_if(_waitSaveList, [&](const auto& record) { return record->Name == dataName; });
  Attempt(kEraseFailure, [&] { _file->Delete(dataName); });
}

void LocalDbManager::ClearDB() {
  _isWork = false;
  _waitSaveList.clear();
  Attempt(kEraseFailure, [this] { _file->Clear(); });
}

void LocalDbManager::ClearData() {
  ClearDB();
  Attempt(kEraseFailure, [] { Service<StoredSettings>().DeleteAll(); });
}

}  // namespace tarnwick
