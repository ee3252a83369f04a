#pragma once

#include <algorithm>
#include <cstddef>
#include <initializer_list>
#include <iterator>
#include <memory>
#include <stdexcept>
#include <type_traits>
#include <unordered_map>
#include <utility>
#include <vector>

namespace engine {

// A hash map that is walked in the order of insertion, except that a new key takes the place of the most
// recently erased one. A copy has the same order and no gaps. It is used like a standard map; references to
// an entry and iterators to it stay valid until that entry is erased, and erasing during a walk is safe.
template <class Key, class Value>
class OrderedMap {
 public:
  using key_type = Key;
  using mapped_type = Value;
  using value_type = std::pair<const Key, Value>;

  template <class Entry>
  class Iterator {
   public:
    using iterator_category = std::forward_iterator_tag;
    using value_type = std::remove_const_t<Entry>;
    using difference_type = std::ptrdiff_t;
    using pointer = Entry*;
    using reference = Entry&;

    Iterator() = default;
    Iterator(const OrderedMap* map, size_t slot) : _map(map), _slot(map->NextUsed(slot)) {}
    operator Iterator<const value_type>() const { return {_map, _slot}; }

    Entry& operator*() const { return *_map->_slots[_slot]; }
    Entry* operator->() const { return &**this; }
    Iterator& operator++() { return *this = {_map, _slot + 1}; }
    Iterator operator++(int) { return std::exchange(*this, {_map, _slot + 1}); }
    bool operator==(const Iterator&) const = default;

   private:
    const OrderedMap* _map = nullptr;
    size_t _slot = kEnd;
  };
  using iterator = Iterator<value_type>;
  using const_iterator = Iterator<const value_type>;

  OrderedMap() = default;
  OrderedMap(std::initializer_list<value_type> entries) {
    for (const auto& [key, value] : entries) try_emplace(key, value);
  }
  OrderedMap(const OrderedMap& other) {
    for (const auto& [key, value] : other) try_emplace(key, value);
  }
  OrderedMap(OrderedMap&&) noexcept = default;
  OrderedMap& operator=(const OrderedMap& other) { return *this = OrderedMap(other); }
  OrderedMap& operator=(OrderedMap&&) noexcept = default;

  iterator begin() { return {this, 0}; }
  iterator end() { return {this, kEnd}; }
  const_iterator begin() const { return {this, 0}; }
  const_iterator end() const { return {this, kEnd}; }

  size_t size() const { return _index.size(); }
  bool empty() const { return _index.empty(); }
  bool contains(const Key& key) const { return _index.contains(key); }
  iterator find(const Key& key) { return {this, SlotOf(key)}; }
  const_iterator find(const Key& key) const { return {this, SlotOf(key)}; }

  Value& at(const Key& key) { return _slots[_index.at(key)]->second; }
  const Value& at(const Key& key) const { return _slots[_index.at(key)]->second; }
  Value& operator[](const Key& key) { return try_emplace(key).first->second; }

  // The key's value, or null when the map lacks the key.
  Value* TryGet(const Key& key) { return contains(key) ? &at(key) : nullptr; }
  const Value* TryGet(const Key& key) const { return contains(key) ? &at(key) : nullptr; }
  Value GetOr(const Key& key, Value fallback = {}) const { return contains(key) ? at(key) : fallback; }

  // Copies, in order, for a walk that changes the map.
  std::vector<Key> Keys() const { return Collect<Key>(&value_type::first); }
  std::vector<Value> Values() const { return Collect<Value>(&value_type::second); }

  template <class... Args>
  std::pair<iterator, bool> try_emplace(const Key& key, Args&&... args) {
    if (const iterator found = find(key); found != end()) return {found, false};
    auto entry = std::make_unique<value_type>(std::piecewise_construct, std::forward_as_tuple(key),
                                              std::forward_as_tuple(std::forward<Args>(args)...));
    const size_t slot = TakeSlot();
    _slots[slot] = std::move(entry);
    _index.emplace(key, slot);
    return {{this, slot}, true};
  }
  std::pair<iterator, bool> emplace(const Key& key, Value value) {
    return try_emplace(key, std::move(value));
  }
  std::pair<iterator, bool> insert_or_assign(const Key& key, Value value) {
    if (!contains(key)) return try_emplace(key, std::move(value));
    at(key) = std::move(value);
    return {find(key), false};
  }

  size_t erase(const Key& key) {
    const size_t slot = SlotOf(key);
    if (slot == kEnd) return 0;
    // The entry dies last: it may hold `key`, and its destructor may use this map.
    const auto entry = std::move(_slots[slot]);
    _index.erase(key);
    _freeSlots.push_back(slot);
    return 1;
  }
  iterator erase(iterator position) {
    erase(position->first);
    return ++position;
  }
  void clear() { const OrderedMap dropped = std::exchange(*this, {}); }

  // Equal maps hold equal entries in the same order.
  bool operator==(const OrderedMap& other) const {
    return std::equal(begin(), end(), other.begin(), other.end());
  }

 private:
  static constexpr size_t kEnd = static_cast<size_t>(-1);

  size_t SlotOf(const Key& key) const {
    const auto found = _index.find(key);
    return found == _index.end() ? kEnd : found->second;
  }

  size_t NextUsed(size_t slot) const {
    while (slot < _slots.size() && !_slots[slot]) ++slot;
    return slot < _slots.size() ? slot : kEnd;
  }

  size_t TakeSlot() {
    if (_freeSlots.empty()) {
      _slots.emplace_back();
      return _slots.size() - 1;
    }
    const size_t slot = _freeSlots.back();
    _freeSlots.pop_back();
    return slot;
  }

  template <class T>
  std::vector<T> Collect(auto member) const {
    std::vector<T> list;
    list.reserve(size());
    for (const value_type& entry : *this) list.push_back(entry.*member);
    return list;
  }

  std::vector<std::unique_ptr<value_type>> _slots;
  std::vector<size_t> _freeSlots;
  std::unordered_map<Key, size_t> _index;
};

}  // namespace engine
