/*
 * Joins the car's root to its body and passes changes of state on to its PlayerController, which
 * has to be set before the first one.
 */
#include "battle/view/player_entity_object.h"

#include "battle/view/health_bar.h"
#include "battle/view/player_controller.h"
#include "engine/animation/world_skeleton.h"
#include "engine/physics/collider.h"

namespace tarnwick {

void PlayerEntityObject::SetCar(ObjectHandle car) {
  _car = car;
  RegisterSkills(car->Find("Skill"));
  SetSkillName(SKELETON_ANI_Attack);
}

void PlayerEntityObject::Init() {
  CommonEntityObject::Init();
  _collider2D = Host().Find<Collider>("Physics");
  _healthBar = Host().Require<CarHealthBar>("healthBar");
  // The rig is on the body, not under this root, so this follows the base Init and has the last
  // word on which skeleton is used.
  _skeletonAnimation = _car->Require<WorldSkeleton>(".");
}

void PlayerEntityObject::ChangeState(RoleStateType stateType) { _playerController->ChangeState(stateType); }

ObjectHandle PlayerEntityObject::GetHealthBarNode() const { return _healthBar->Host(); }

}  // namespace tarnwick
