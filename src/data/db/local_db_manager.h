#pragma once

#include <memory>
#include <optional>
#include <set>
#include <string>
#include <typeinfo>
#include <vector>

#include "data/db/base_db.h"
#include "data/hub_presenter.h"
#include "engine/core/module.h"
#include "engine/core/ordered_map.h"

namespace engine {
class DatabaseError;
}

namespace tarnwick {

class SaveFile;
struct DbNode;

// The only door to the save. Records that change wait in a queue, which is written in one transaction five
// times a second of real time, and whenever the game is paused or ends. An action of the player's is over
// within a frame, so the file never holds half of one. No failure may cost progress: what cannot be written
// stays queued, and what cannot be read is never lost by being overwritten. When writing fails, the player is
// told once, in the notice window, and the log gets a line then and another when it works again.
class LocalDbManager : public engine::ModuleSingleton<LocalDbManager> {
 public:
  static constexpr float kInterval = 0.2f;

  LocalDbManager();
  ~LocalDbManager() override;

  // Null when the key was never saved or cannot be read.
  template <class Record>
  std::shared_ptr<Record> GetData(const std::string& dataName) {
    return std::static_pointer_cast<Record>(GetData(dataName, typeid(Record)));
  }
  engine::OrderedMap<std::string, std::string> GetDataListNameDictionary();

  // Queues a record, unless it is waiting already.
  void Save(std::shared_ptr<BaseDB> data);
  // Writes a record now, together with the changes that came before it.
  void SaveData(std::shared_ptr<BaseDB> data);
  void Flush();
  // Flushes, and waits until the disk has it all.
  void ForceImmediatelySave();

  void Delete(const std::string& dataName);
  // Erases the save. Nothing more is written in this run, so the caller should end it.
  void ClearDB();
  // Also erases the stored settings.
  void ClearData();

 protected:
  // Throws a FatalError when the save cannot be opened, or another copy of the game has it.
  void OnCreate() override;
  void OnUpdate() override;
  void OnDestroy() override;

 private:
  std::shared_ptr<BaseDB> GetData(const std::string& dataName, const std::type_info& recordClass);
  std::shared_ptr<BaseDB> Decode(const DbNode& node, const std::type_info& recordClass);
  std::vector<DbNode> EncodeQueue();
  void Write(const std::vector<DbNode>& nodes);
  void OnWriteFailed(const engine::DatabaseError& error);
  void OnWriteRecovered();
  void Tell(SaveNotice notice, std::string detail = {});
  void ShowNotices();
  void OnPauseChanged(bool isPaused);

  std::unique_ptr<SaveFile> _file;
  bool _isWork = false;
  float _curTime = 0;
  std::vector<std::shared_ptr<BaseDB>> _waitSaveList;
  // Keys whose stored bytes this run could neither read nor put aside.
  std::set<std::string> _protectedKeys;
  // Why the last write failed, while writing fails.
  std::optional<SaveNotice> _writeFailure;
  // What the player is still to be told, with the files named, and what the notice window is telling.
  std::vector<std::pair<SaveNotice, std::string>> _untold;
  std::optional<std::pair<SaveNotice, std::string>> _telling;
  bool _isSyncFailing = false;
};

// Fills an empty pointer with the stored record or, failing that, with a new one, which is queued. True for a
// new one, which the caller may then give its start values.
template <class Record>
bool LoadOrCreate(std::shared_ptr<Record>& record, std::string_view key) {
  if (record) return false;
  record = LocalDbManager::Ins().GetData<Record>(std::string(key));
  if (record) return false;
  record = NewRecord<Record>(std::string(key));
  record->OnChangeProperty();
  return true;
}

}  // namespace tarnwick
