#pragma once

#include <deque>
#include <memory>
#include <string>
#include <unordered_set>

#include "engine/core/ordered_map.h"
#include "framework/prelude.h"

namespace tarnwick {

// Keeps idle objects for reuse, oldest first, in one queue per item name. Item is a handle or a shared
// pointer, and Args are what a taker passes to the callbacks, as in ObjectPool<ObjectHandle, CreateItemData>.
// The owner's four callbacks, of which any may be empty, do the making, refreshing, parking and destroying.
// An object that was destroyed behind the pool's back is never handed out or passed to a callback.
template <class Item, class... Args>
class ObjectPool : public std::enable_shared_from_this<ObjectPool<Item, Args...>> {
 public:
  using Ptr = std::shared_ptr<ObjectPool>;
  using CreateFunc = Callback<Item(const Args&...)>;
  using RefreshObject = Callback<void(Item, const Args&...)>;
  using ItemAction = Callback<void(Item)>;

  // Every call makes a new pool. It is shared, as objects in flight often outlive the owner's hold on it.
  static Ptr GetPool(std::string name, CreateFunc create, RefreshObject refresh, ItemAction release,
                     ItemAction destroy) {
    return std::make_shared<ObjectPool>(std::move(name), create, refresh, release, destroy);
  }

  explicit ObjectPool(std::string name = {}, CreateFunc create = {}, RefreshObject refresh = {},
                      ItemAction release = {}, ItemAction destroy = {})
      : _name(std::move(name)),
        _createFunc(create),
        _refresh(refresh),
        _release(release),
        _destroy(destroy) {}

  const std::string& Name() const { return _name; }
  bool IsIdle(const Item& item) const { return _idle.contains(item); }
  // The most objects that later recycling keeps under one name; 0 means no limit.
  void SetCapacity(int capacity) { _capacity = capacity; }

  // The oldest idle object of that name or else a new one, refreshed.
  Item GetObject(const std::string& itemName, const Args&... args) {
    const auto keptAlive = this->weak_from_this().lock();
    Item item = TakeIdle(itemName);
    if (!item) item = _createFunc(args...);
    _refresh(item, args...);
    return item;
  }

  // Takes an object back. One that is idle already, or on its way there, is ignored.
  void Recycle(const std::string& itemName, Item item) {
    if (!item || !_idle.insert(item).second) return;
    const auto keptAlive = this->weak_from_this().lock();
    Release(item);
    std::deque<Item>& queue = _pools[itemName];
    if (_capacity == 0 || std::ssize(queue) < _capacity) return queue.push_back(std::move(item));
    _idle.erase(item);
    _destroy(item);
  }

  // These destroy idle objects only.
  void ClearClass(const std::string& itemName) {
    const auto keptAlive = this->weak_from_this().lock();
    while (const Item item = TakeIdle(itemName)) _destroy(item);
    _pools.erase(itemName);
  }
  void ClearAll() {
    const auto keptAlive = this->weak_from_this().lock();
    for (const std::string& itemName : _pools.Keys()) ClearClass(itemName);
  }

 private:
  Item TakeIdle(const std::string& itemName) {
    std::deque<Item>* queue = _pools.TryGet(itemName);
    while (queue && !queue->empty()) {
      Item item = std::move(queue->front());
      queue->pop_front();
      _idle.erase(item);
      if (item) return item;
    }
    return {};
  }

  void Release(const Item& item) {
    try {
      _release(item);
    } catch (...) {
      _idle.erase(item);
      throw;
    }
  }

  int _capacity = 0;
  std::string _name;
  CreateFunc _createFunc;
  RefreshObject _refresh;
  ItemAction _release;
  ItemAction _destroy;
  OrderedMap<std::string, std::deque<Item>> _pools;
  std::unordered_set<Item> _idle;
};

}  // namespace tarnwick
