#pragma once

#include <map>
#include <string>

#include "battle/skill/create_item_data.h"
#include "framework/object_pool.h"
#include "framework/singleton.h"

namespace tarnwick {

// The pools that all pieces of one kind share, each named after its template.
class WeaponPools {
 public:
  // A new pool takes the place of any that had the name. Objects that are out come back to the new one.
  void InitPool(const std::string& poolName);
  // Deactivates the object. One that is back already is ignored.
  void Recycle(const std::string& poolName, ObjectHandle object);
  // Destroys the idle objects; those that are out go on.
  void ClearAll(const std::string& poolName);

  // A new, inactive copy of a template, on the pieces' layer.
  static ObjectHandle Instantiate(const std::string& path, ObjectHandle parent);

 protected:
  explicit WeaponPools(std::string folder) : _folder(std::move(folder)) {}
  ~WeaponPools() = default;

  // An inactive object of the request's template, used before or new.
  ObjectHandle Take(const CreateItemData& data);

 private:
  using Pool = ObjectPool<ObjectHandle, CreateItemData>;

  Pool& PoolNamed(const std::string& poolName);

  std::string _folder;
  std::map<std::string, Pool::Ptr> _pools;
};

// Hands out the pieces' projectiles.
class BulletManager final : public Singleton<BulletManager>, public WeaponPools {
 public:
  BulletManager() : WeaponPools("Prefab/Bullet/") {}

  // The projectile is reset, initialised from the request and then activated.
  ObjectHandle CreateBullet(const CreateItemData& data);
};

// Hands out the effects of the pieces' hits.
class BulletEffectManager final : public Singleton<BulletEffectManager>, public WeaponPools {
 public:
  BulletEffectManager() : WeaponPools("Prefab/Effect/") {}

  // The effect plays at the request's target and then returns to its pool.
  ObjectHandle CreateEffect(const CreateItemData& itemData);
};

}  // namespace tarnwick
