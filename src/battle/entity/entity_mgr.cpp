/*
 * Registers the battle's entities by id and passes ticks and state changes on to them. Walks over
 * the entities use a copy of the list, since an entity's own code may add or destroy others on the
 * way.
 */
#include "battle/entity/entity_mgr.h"

#include "battle/entity/entity.h"
#include "battle/view/common_entity_object.h"

namespace tarnwick {

void EntityMgr::AddLocalEntity(const std::shared_ptr<Entity>& entity) {
  AssignLocalId(*entity);
  AddEntity(entity);
}

void EntityMgr::AssignLocalId(Entity& kEntity) {
  do {
    // Draws again while the id is taken, because AddEntity throws on a duplicate.
    kEntity.SetId(m_kEntityIdMgr.AssignLocalId());
  } while (CheckExistEntity(kEntity.GetId()));
}

void EntityMgr::AddEntity(const std::shared_ptr<Entity>& kEntity) {
  if (!m_kdicEntityList.emplace(kEntity->GetId(), kEntity).second) {
    throw std::logic_error(Format("entity {0} is registered already", kEntity->GetId()));
  }
}

std::shared_ptr<Entity> EntityMgr::GetEntityById(EntityId uId) const {
  const auto found = m_kdicEntityList.find(uId);
  return found == m_kdicEntityList.end() ? nullptr : found->second;
}

bool EntityMgr::DestroyEntityById(EntityId uId) {
  // Taken out of the map before it is told, so a lookup during its cleanup no longer finds it. The
  // extracted node keeps it alive until the end of this function.
  const auto removed = m_kdicEntityList.extract(uId);
  if (removed) removed.mapped()->OnEntityDestroy();
  return !removed.empty();
}

void EntityMgr::ChangeToIdle() {
  for (const auto& entity : Snapshot()) {
    if (const auto view = entity->getCommonEntityObject()) view->ChangeState(RoleStateType::Idle);
  }
}

void EntityMgr::ClearSceneObj() {
  while (!m_kdicEntityList.empty()) DestroyEntityById(m_kdicEntityList.begin()->first);
}

void EntityMgr::Tick(float fElaps) {
  for (const auto& entity : Snapshot()) entity->Tick(fElaps);
}

void EntityMgr::FixedUpdate(float fElaps) {
  for (const auto& entity : Snapshot()) entity->FixedUpdate(fElaps);
}

// The shared pointers keep a destroyed entity valid for the rest of the walk, so it may still get
// that tick; one added meanwhile waits for the next.
std::vector<std::shared_ptr<Entity>> EntityMgr::Snapshot() const {
  std::vector<std::shared_ptr<Entity>> entities;
  for (const auto& [id, entity] : m_kdicEntityList) entities.push_back(entity);
  return entities;
}

}  // namespace tarnwick
