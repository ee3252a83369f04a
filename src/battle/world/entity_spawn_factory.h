#pragma once

#include "battle/entity/entity_mgr.h"
#include "config/car_config.h"
#include "config/monster_tables.h"
#include "engine/scene/scene_object.h"
#include "framework/prelude.h"
#include "framework/singleton.h"

namespace tarnwick {

class CommonEntityObject;
class EquipEntityObject;
class MonsterEntityObject;
class PlayerEntityObject;

// Builds every combatant: it joins a scene object, a view object and an entity, and registers the entity.
class EntitySpawnFactory : public Singleton<EntitySpawnFactory> {
 public:
  EntityMgr& GetEntityMgr() { return m_EntityMgr; }

  // A monster with its attack and health multiplied, placed off screen and on its way.
  Handle<MonsterEntityObject> CreateAI(const cfg::monster::Monster& monsterCfg, float atkAdd, float hpAdd,
                                       bool isBoss);
  // The view object goes on `carParent`, and the car's body below it.
  Handle<PlayerEntityObject> CreateCar(const cfg::CarConfig& carConfig, ObjectHandle carParent);
  // `equipId` is a merge id.
  Handle<EquipEntityObject> CreateEquip(int equipId, ObjectHandle parent, Vec2 pos);

 private:
  void Bind(CommonEntityObject& view, const std::shared_ptr<Entity>& entity);

  EntityMgr m_EntityMgr;
};

}  // namespace tarnwick
