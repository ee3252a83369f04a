#pragma once

#include <string>
#include <vector>

#include "framework/extensions/scene_object_extension.h"
#include "framework/library/pool_root.h"
#include "framework/object_pool.h"

namespace tarnwick {

// An item that a BasePool can look after.
template <class... Args>
class IPoolObject {
 public:
  virtual ~IPoolObject() = default;

  virtual void Refresh(const Args&... args) = 0;
  virtual void Release() = 0;
  virtual void Destroy() = 0;
};

// The base of a pool P of one kind of item, which also knows the items that are in use. Item is a handle or a
// shared pointer to an IPoolObject<Args...>.
template <class Item, class P, class... Args>
class BasePool : public Object {
 public:
  static Owned<P> GetPool(std::string poolName, std::string itemName) {
    return MakeOwned<P>(std::move(poolName), std::move(itemName));
  }

  BasePool(std::string poolName, std::string itemName)
      : PoolName(std::move(poolName)),
        ItemName(std::move(itemName)),
        Pool(PoolName, {this, &BasePool::CreateObj}, {this, &BasePool::OnRefresh},
             {this, &BasePool::OnRelease}, {this, &BasePool::OnDestroy}) {}

  Item GetObject(const Args&... args) {
    Item item = Pool.GetObject(ItemName, args...);
    if (item && std::ranges::count(Items, item) == 0) Items.push_back(item);
    return item;
  }

  void RecycleObj(Item item) {
    std::erase(Items, item);
    Pool.Recycle(ItemName, item);
  }

  // Destroys the items in use as well as the idle ones.
  void ClearAll() {
    for (const Item& item : std::exchange(Items, {})) {
      if (item) item->Release();
      if (item) BasePool::OnDestroy(item);
    }
    Pool.ClearAll();
  }

  std::vector<Item> Items;
  const std::string PoolName;
  const std::string ItemName;
  ObjectPool<Item, Args...> Pool;

 protected:
  virtual Item CreateObj(const Args&... args) = 0;
  virtual void OnRefresh(Item item, const Args&... args) {
    if (item) item->Refresh(args...);
  }
  virtual void OnRelease(Item item) { item->Release(); }
  virtual void OnDestroy(Item item) { item->Destroy(); }
};

// A pool of components that moves their objects between the two halves of a PoolRoot.
template <class T, class P, class... Args>
class BaseComponentPool : public BasePool<Handle<T>, P, Args...> {
  using Base = BasePool<Handle<T>, P, Args...>;

 public:
  using Base::Base;

 protected:
  void OnRefresh(Handle<T> item, const Args&... args) override {
    if (item) SceneObject_Extension::ResetParent(item->Host(), _poolRoot.ShowRoot);
    Base::OnRefresh(item, args...);
  }
  void OnRelease(Handle<T> item) override {
    SceneObject_Extension::ResetParent(item->Host(), _poolRoot.HideRoot);
    Base::OnRelease(item);
  }

 private:
  PoolRoot _poolRoot{this->PoolName};
};

}  // namespace tarnwick
