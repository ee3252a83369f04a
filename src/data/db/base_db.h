#pragma once

#include <memory>
#include <string>
#include <utility>

namespace tarnwick {

// The base of every saved record. A record is never written directly: each setter puts it into the save
// queue, and whoever changes one of its collections in place does so through DB_Extension. Its fields'
// initial values are those of a new game. Records live in shared pointers; NewRecord makes one.
class BaseDB : public std::enable_shared_from_this<BaseDB> {
 public:
  static constexpr int kVersion = 1;

  virtual ~BaseDB() = default;

  // Queues this record.
  void OnChangeProperty();
  // Queues this record, unless `onlyOther`, and then the one that holds it.
  void OnChangeProperty(BaseDB* owner, bool onlyOther);

  // The key that the record is stored under.
  std::string Name;
  int Version = 0;

 protected:
  template <class T>
  void Store(T& field, std::type_identity_t<T> value) {
    field = std::move(value);
    OnStored();
  }

  // Enters this record in one of its owner's dictionaries, or takes it out.
  template <class Dictionary>
  void ListIf(bool isListed, Dictionary& dictionary, int id) {
    using Record = typename Dictionary::mapped_type::element_type;
    if (isListed) {
      dictionary.try_emplace(id, std::static_pointer_cast<Record>(shared_from_this()));
    } else {
      dictionary.erase(id);
    }
  }

  // What a setter does once the value is stored.
  virtual void OnStored() { OnChangeProperty(); }
};

template <class Record>
std::shared_ptr<Record> NewRecord(const std::string& name) {
  auto record = std::make_shared<Record>();
  record->Name = name;
  record->Version = BaseDB::kVersion;
  return record;
}

}  // namespace tarnwick
