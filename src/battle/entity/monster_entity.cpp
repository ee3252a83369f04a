/*
 * Scales a monster by its wave, and on its destruction stops the behaviour tree before the view
 * object goes back to the pool.
 */
#include "battle/entity/monster_entity.h"

#include "battle/ai/btree_component.h"
#include "battle/view/monster_entity_object.h"
#include "battle/view/monster_pool_controller.h"

namespace tarnwick {

void MonsterEntity::InitEntityData(float atk, float hp) {
  // Both factors are set before RestoreHP, since GetMaxHP multiplies by hpadd.
  atkadd = atk;
  hpadd = hp;
  RestoreHP();
}

void MonsterEntity::OnEntityDestroy() {
  if (_entityObject) {
    if (const auto tree = _entityObject->getBTreeComponent()) tree->SetStart(false);
    MonsterPoolController::Instance().Recycle(Row().Path, _entityObject->Host());
  }
  ClearBuff();
}

}  // namespace tarnwick
