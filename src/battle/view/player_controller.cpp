/*
 * Runs the car's states on a machine that belongs to the car's object rather than to this
 * component. Init builds the machine and leaves the car idle; ChangeState then moves it on from
 * outside, except that the drive in passes to Move by itself. Entering and leaving Move starts and
 * stops the car's movement.
 */
#include "battle/view/player_controller.h"

#include "battle/ai/role_state.h"
#include "battle/movement/move_base.h"
#include "battle/view/player_entity_object.h"
#include "battle/world/car_generate.h"
#include "battle/world/world_base.h"
#include "engine/animation/tween.h"
#include "engine/animation/world_skeleton.h"

namespace tarnwick {
namespace {

constexpr int kTrack = 0;

class PlayerIdleState : public StateNode {};

// Drives in from the left. It is the end of the first loop of "move" that sends the car on its way.
class PlayerAppearaState : public RoleState<PlayerEntityObject> {
 public:
  void OnEnter() override {
    TweenPosition(Role().Host(), WorldBase::getCarAppearPos(), PlayerEntityObject::kDriveInTime)
        .OnComplete({this, [this] { Animation().Queue(kTrack, PlayerEntityObject::kBrake, false); }});
    PlayUntilComplete(kTrack, CommonEntityObject::SKELETON_ANI_MOVE, true, RoleStateType::Move);
  }
};

class PlayerMoveState : public RoleState<PlayerEntityObject> {
 public:
  void OnEnter() override {
    MoveBase& move = *Role().getMove();
    // The mover is given its object and its direction, to the right, before Enter starts it.
    move.SetCommonEntityObject(Role());
    move.SetDirection({1, 0});
    move.Enter();
  }
  // Covers every way out of driving, so a wrecked car stops too.
  void OnExit() override { Role().getMove()->Exit(); }
};

class PlayerDeadState : public RoleState<PlayerEntityObject> {
 public:
  void OnEnter() override {
    Animation().Set(kTrack, CommonEntityObject::SKELETON_ANI_DEAD, false);
    // The pieces have machines of their own, which the car's death does not change. A piece that
    // goes to idle from its skill state also has its skill exited.
    CarGenerate::Instance()->ChangeEquipState(RoleStateType::Idle);
  }
};

}  // namespace

void PlayerController::Init(Handle<CommonEntityObject> commonEntityObject) {
  // The states cast their owner to PlayerEntityObject, so the handle has to refer to one. A second
  // Init replaces the machine and starts again from idle.
  _machine.emplace(commonEntityObject, SameState::Ignore);
  _machine->AddNode<PlayerAppearaState>();
  _machine->AddNode<PlayerIdleState>();
  _machine->AddNode<PlayerMoveState>();
  _machine->AddNode<PlayerDeadState>();
  _machine->Run<PlayerIdleState>();
}

void PlayerController::ChangeState(RoleStateType stateType) {
  if (!_machine) return;  // not yet given its car
  switch (stateType) {
    case RoleStateType::Appeara: return _machine->ChangeState<PlayerAppearaState>();
    case RoleStateType::Idle: return _machine->ChangeState<PlayerIdleState>();
    case RoleStateType::Move: return _machine->ChangeState<PlayerMoveState>();
    case RoleStateType::Dead: return _machine->ChangeState<PlayerDeadState>();
    default: return;
  }
}

}  // namespace tarnwick
