/*
 * Keeps the player's records between memory and the save file. Changed records gather in a queue;
 * a flush encodes them into nodes, writes these together, and empties the queue only when the
 * write has succeeded. A failed write sets a failure state that lasts until a later flush gets
 * through, and puts a notice in line for the player, which the update of each frame helps to show.
 * Keys that could be neither read nor set aside are barred from saving. OnCreate has to run first,
 * as it opens the file and switches saving on.
 */
#include "data/db/local_db_manager.h"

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
  // Only a DatabaseError is caught here; other exceptions pass on to the caller.
  try {
    operation();
    return true;
  } catch (const DatabaseError& error) {
    LogError(failurePrefix + std::string(error.what()));
    return false;
  }
}

SaveNotice NoticeOf(const DatabaseError& error) {
  switch (error.cause) {
    case DatabaseError::Cause::DiskFull: return SaveNotice::DiskFull;
    case DatabaseError::Cause::CannotWrite: return SaveNotice::CannotWrite;
    case DatabaseError::Cause::Other: break;
  }
  return SaveNotice::CannotSave;
}

}  // namespace

// Both are defined here because the header only declares SaveFile, and the unique_ptr that owns it
// needs the whole class to destroy it.
LocalDbManager::LocalDbManager() = default;
LocalDbManager::~LocalDbManager() = default;

void LocalDbManager::OnCreate() {
  Service<DataFolderLock>();
  const std::filesystem::path path = App().dataFolder / SaveFile::kFileName;
  try {
    _file = std::make_unique<SaveFile>(App().dataFolder);
  } catch (const DatabaseError& error) {
    // SQLite names a full disk by what failed, such as "disk I/O error".
    const std::string full = error.cause == DatabaseError::Cause::DiskFull ? ", as the disk is full" : "";
    throw FatalError("The saved game " + path.string() + " cannot be opened: " + error.what() + full +
                     ". It has been left as it is.");
  }
  if (const auto& aside = _file->SetAside(); !aside.empty()) {
    LogWarning("The saved game " + path.string() +
               " held no records, although a game was played here. It is kept as " + aside.string() +
               ", and a new game begins.");
    Tell(SaveNotice::EarlierSaveKept, aside.filename().string());
  }
  // When opening throws, this stays false. Save then queues nothing, so no flush gets as far as
  // the null _file.
  _isWork = true;
  App().pauseChanged.Add({this, &LocalDbManager::OnPauseChanged});
  App().quitting.Add({this, &LocalDbManager::ForceImmediatelySave});
}

void LocalDbManager::OnUpdate() {
  ShowNotices();
  // Unscaled time keeps the saves coming when the game's own time is slowed. The count restarts at
  // zero, so with frames of 0.07 s the third one flushes at 0.21 s and the extra 0.01 s is
  // dropped.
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
  // A failed read is not the same as a missing record. Both return null, and LoadOrCreate then
  // queues a fresh record, which would overwrite the stored one if its key were not protected
  // here.
  if (!Attempt(kReadFailure, [&] { node = _file->Find(dataName); })) _protectedKeys.insert(dataName);
  return node ? Decode(*node, recordClass) : nullptr;
}

std::shared_ptr<BaseDB> LocalDbManager::Decode(const DbNode& node, const std::type_info& recordClass) {
  try {
    return node.GetData(recordClass);
  } catch (const nrbf::FormatError& error) {
    const std::filesystem::path aside = SaveFile::KeepBytes(App().dataFolder, node);
    if (aside.empty()) {
      LogError(kReadFailure + std::string(error.what()) + ". The record " + node.Name +
               " starts afresh, and as its bytes could not be kept, it is not saved in this run.");
      // With a copy put aside the key may be overwritten; without one, the stored bytes are the
      // last there are, so Save must refuse this key.
      _protectedKeys.insert(node.Name);
    } else {
      LogError(kReadFailure + std::string(error.what()) + ". The record " + node.Name +
               " starts afresh, and its bytes are kept in " + aside.string() + ".");
    }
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
  // Duplicates are found by pointer, not by name. Encoding waits for the flush, so changes made to
  // a queued record before then are written too.
  if (std::ranges::find(_waitSaveList, data) == _waitSaveList.end()) _waitSaveList.push_back(std::move(data));
}

void LocalDbManager::SaveData(std::shared_ptr<BaseDB> data) {
  Save(std::move(data));
  Flush();
}

void LocalDbManager::Flush() {
  const std::vector<DbNode> nodes = EncodeQueue();
  if (nodes.empty()) return;
  try {
    Write(nodes);
  } catch (const DatabaseError& error) {
    OnWriteFailed(error);
    return;
  }
  // The queue still holds the records that were encoded, and they may go only now that the write
  // has not thrown.
  _waitSaveList.clear();
  if (_writeFailure) OnWriteRecovered();
}

// A long log is what fills a disk soonest, and moving it into the file frees its space.
void LocalDbManager::Write(const std::vector<DbNode>& nodes) {
  try {
    _file->Write(nodes);
    return;
  } catch (const DatabaseError&) {
  }
  // Errors of the first write and of this sync are dropped on purpose: the second write decides,
  // and its error reaches Flush.
  try {
    _file->Sync();
  } catch (const DatabaseError&) {
  }
  _file->Write(nodes);
}

// The queue stays as it is, and is tried again at each flush.
void LocalDbManager::OnWriteFailed(const DatabaseError& error) {
  // A failing save is tried again at each flush, so without this check the log and the player
  // would get the same message several times a second. The first cause stands until writing
  // recovers.
  if (_writeFailure) return;
  _writeFailure = NoticeOf(error);
  LogError(kWriteFailure + std::string(error.what()) +
           ". The changes are kept and will be written as soon as the save allows.");
  Tell(*_writeFailure, App().dataFolder.string());
}

void LocalDbManager::OnWriteRecovered() {
  LogWarning("The save is written again, with all the changes that had waited.");
  const SaveNotice failure = _writeFailure.value_or(SaveNotice::CannotSave);
  _writeFailure.reset();
  // A failure that is over need not be told any more. Other notices, such as that of an earlier
  // save kept aside, stay in line.
  std::erase_if(_untold, [&](const auto& untold) { return untold.first == failure; });
  if (_telling && _telling->first == failure) {
    _telling.reset();
    HubPresenter::Ins().HideSaveNotice(failure);
  }
}

void LocalDbManager::Tell(SaveNotice notice, std::string detail) {
  _untold.emplace_back(notice, std::move(detail));
  ShowNotices();
}

// The windows come after the save, and the notice window takes one notice at a time.
void LocalDbManager::ShowNotices() {
  if (!HubPresenter::IsInstalled()) return;
  if (!_telling && !_untold.empty()) {
    _telling = _untold.front();
    _untold.erase(_untold.begin());
  }
  // The notice stays current, and is handed over again at each call, until TendSaveNotice returns
  // true. The next in line is taken at a later call.
  if (_telling && HubPresenter::Ins().TendSaveNotice(_telling->first, _telling->second)) _telling.reset();
}

// A record that cannot be encoded leaves the queue: trying again would not help.
std::vector<DbNode> LocalDbManager::EncodeQueue() {
  std::vector<DbNode> nodes;
  // The queue is emptied first and refilled with the records that could be encoded, in their old
  // order. If B fails among A, B and C, both the nodes and the queue end up as A, C.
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
  // Write has already tried a sync by the time it fails, so there is no point in another.
  if (_writeFailure) return;
  try {
    _file->Sync();
    if (std::exchange(_isSyncFailing, false)) LogWarning("The log beside the save is moved into it again.");
  } catch (const DatabaseError& error) {
    // What was written is safe in the log all the same.
    if (!std::exchange(_isSyncFailing, true)) {
      LogWarning("The log beside the save cannot be moved into it: " + std::string(error.what()) +
                 ". It keeps what was written, and is moved at the next pause.");
    }
  }
}

void LocalDbManager::Delete(const std::string& dataName) {
  // A record left in the queue would be written back by the next flush.
  std::erase_if(_waitSaveList, [&](const auto& record) { return record->Name == dataName; });
  Attempt(kEraseFailure, [&] { _file->Delete(dataName); });
}

void LocalDbManager::ClearDB() {
  // Saving is switched off before erasing, so that neither a later change nor the flush on
  // quitting brings records back.
  _isWork = false;
  _waitSaveList.clear();
  Attempt(kEraseFailure, [this] { _file->Clear(); });
}

void LocalDbManager::ClearData() {
  ClearDB();
  // A separate attempt, so the settings are erased even when erasing the save has failed.
  Attempt(kEraseFailure, [] { Service<StoredSettings>().DeleteAll(); });
}

}  // namespace tarnwick
