#pragma once

#include <map>
#include <memory>
#include <vector>

#include "battle/entity/battle_types.h"

namespace tarnwick {

class Entity;

// Counts 1, 2, ... 39999, 0, 1, ...
class EntityIdMgr {
 public:
  EntityId AssignLocalId() { return m_uEntityId = (m_uEntityId + 1) % kIdCount; }
  void Reset() { m_uEntityId = 0; }

 private:
  static constexpr EntityId kIdCount = 40000;

  EntityId m_uEntityId = 0;
};

// Every entity of the running node, by id.
class EntityMgr {
 public:
  using Entities = std::map<EntityId, std::shared_ptr<Entity>>;

  void AddLocalEntity(const std::shared_ptr<Entity>& entity);
  // Passes over ids that are still in use.
  void AssignLocalId(Entity& kEntity);
  // Throws if its id is taken.
  void AddEntity(const std::shared_ptr<Entity>& kEntity);

  std::shared_ptr<Entity> GetEntityById(EntityId uId) const;
  bool CheckExistEntity(EntityId uId) const { return m_kdicEntityList.contains(uId); }
  const Entities& GetEntityDic() const { return m_kdicEntityList; }

  bool DestroyEntityById(EntityId uId);
  void ChangeToIdle();
  void ClearSceneObj();
  void Reset() { ClearSceneObj(); }

  void Tick(float fElaps);
  void FixedUpdate(float fElaps);

 private:
  // A copy, because walking the entities may remove some.
  std::vector<std::shared_ptr<Entity>> Snapshot() const;

  EntityIdMgr m_kEntityIdMgr;
  Entities m_kdicEntityList;
};

}  // namespace tarnwick
