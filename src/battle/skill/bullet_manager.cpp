/*
 * Keeps one pool per template name and hands out projectiles and hit effects from it. Pools are
 * made on first use or anew by InitPool, and their objects wait inactive. Each manager prepares an
 * object before activating it; an effect then returns itself when its animation ends.
 */
#include "battle/skill/bullet_manager.h"

#include "battle/skill/bullet_effect.h"
#include "battle/skill/skill_info.h"
#include "battle/skill/weapon_base.h"
#include "battle/view/equip_entity_object.h"
#include "engine/scene/template.h"
#include "framework/extensions/scene_object_extension.h"
#include "shell/res_manager.h"

namespace tarnwick {

void WeaponPools::InitPool(const std::string& poolName) {
  // Idle objects must be destroyed while the map still leads to the old pool.
  ClearAll(poolName);
  // The callback outlives this call, so it holds its own copy of the path.
  const auto create = [path = _folder + poolName](const CreateItemData& data) {
    return Instantiate(path, data.parent);
  };
  _pools[poolName] =
      Pool::GetPool(poolName, Pool::CreateFunc::Unowned(create), {},
                    Pool::ItemAction::Unowned([](ObjectHandle idle) { idle->SetActive(false); }),
                    Pool::ItemAction::Unowned([](ObjectHandle idle) { idle->Destroy(); }));
}

void WeaponPools::Recycle(const std::string& poolName, ObjectHandle object) {
  PoolNamed(poolName).Recycle(poolName, object);
}

void WeaponPools::ClearAll(const std::string& poolName) {
  if (const auto pool = _pools.find(poolName); pool != _pools.end()) pool->second->ClearAll();
}

ObjectHandle WeaponPools::Instantiate(const std::string& path, ObjectHandle parent) {
  const ObjectHandle copy = ResManager::Ins().RequireAsset<Template>(path)->Instantiate(parent);
  // Stays off until a manager has set it up.
  copy->SetActive(false);
  SceneObject_Extension::SetLayer(copy, "Equip");
  return copy;
}

ObjectHandle WeaponPools::Take(const CreateItemData& data) {
  return PoolNamed(data.templateName).GetObject(data.templateName, data);
}

WeaponPools::Pool& WeaponPools::PoolNamed(const std::string& poolName) {
  if (!_pools.contains(poolName)) InitPool(poolName);
  return *_pools.at(poolName);
}

ObjectHandle BulletManager::CreateBullet(const CreateItemData& data) {
  const ObjectHandle bullet = Take(data);
  const auto weapon = bullet->Require<WeaponBase>(".");
  weapon->surviveTime = 0;
  // Clears what the last flight left before Init fills in the new request; the other way round,
  // Reset could undo Init.
  weapon->Reset();
  weapon->Init(data.entityObject, data.skill, data);
  bullet->SetActive(true);
  return bullet;
}

ObjectHandle BulletEffectManager::CreateEffect(const CreateItemData& itemData) {
  const ObjectHandle object = Take(itemData);
  const auto effect = object->Require<BulletEffect>(".");
  // Done while the object is still inactive, so a reused one doesn't show at its old place or in
  // its old skin.
  effect->Init(*itemData.targetPos, *itemData.entityObject);
  object->SetActive(true);
  // The name is copied because the request may be gone by the time the animation completes.
  effect->Play({effect, [this, object, name = itemData.templateName] { Recycle(name, object); }});
  return object;
}

}  // namespace tarnwick
