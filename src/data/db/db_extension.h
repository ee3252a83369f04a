#pragma once

#include <algorithm>
#include <vector>

#include "data/db/base_db.h"
#include "data/saturate.h"
#include "engine/core/ordered_map.h"

// Changes to a record's lists and dictionaries. Those that take the record queue it, also when nothing
// changed.
namespace tarnwick::DB_Extension {

inline void OnListChangeProperty(BaseDB& record) { record.OnChangeProperty(); }

template <class T>
bool Contains(const std::vector<T>& list, const T& key) {
  return std::ranges::find(list, key) != list.end();
}

// Adds what is not there yet; an existing entry keeps its value.
template <class T>
void AddChange(std::vector<T>& list, const T& key, BaseDB& record) {
  if (!Contains(list, key)) list.push_back(key);
  OnListChangeProperty(record);
}

template <class Key, class Value>
void AddChange(engine::OrderedMap<Key, Value>& dic, const Key& key, std::type_identity_t<Value> value,
               BaseDB& record) {
  dic.try_emplace(key, std::move(value));
  OnListChangeProperty(record);
}

template <class T>
void RemoveChange(std::vector<T>& list, const T& key, BaseDB& record) {
  if (const auto found = std::ranges::find(list, key); found != list.end()) list.erase(found);
  OnListChangeProperty(record);
}

template <class Key, class Value>
void RemoveChange(engine::OrderedMap<Key, Value>& dic, const Key& key, BaseDB& record) {
  dic.erase(key);
  OnListChangeProperty(record);
}

void ClearChange(auto& collection, BaseDB& record) {
  collection.clear();
  OnListChangeProperty(record);
}

// For a collection that the caller has changed itself.
void SaveChange(const auto& /*collection*/, BaseDB& record) { OnListChangeProperty(record); }

// Counts up from 0. Queues nothing.
template <class Key>
void NewOrAdd(engine::OrderedMap<Key, int>& dic, const Key& key, int value) {
  int& count = dic[key];
  count = SaturatingAdd(count, value);
}

}  // namespace tarnwick::DB_Extension
