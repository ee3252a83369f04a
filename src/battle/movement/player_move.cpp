#include "battle/movement/move_base.h"
#include "battle/view/common_entity_object.h"
#include "battle/view/player_entity_object.h"
#include "battle/world/battle_world.h"
#include "battle/world/game_world_manager.h"
#include "engine/animation/world_skeleton.h"
#include "engine/physics/character_controller.h"

namespace tarnwick {
namespace {

// Drives the car on, except while a boss is out or the world holds it up.
class PlayerMove final : public MoveBase {
 public:
  void Enter() override {
    trackIndex = 0;
    _heldUp = false;
    MoveBase::Enter();
    LogInfo("玩家移动开始");
  }

  void Exit() override {
    MoveBase::Exit();
    LogInfo("玩家移动停止");
  }

 private:
  void Tick() override {
    const BattleWorld& world = CurrentBattle();
    SetHeldUp(world.IsBossComing || world.GetIsCarStopMove());
    if (!_heldUp) Role().getCharacterController()->Move({Velocity() * Time::Delta(), 0});
  }

  // The wheels stop when the car does.
  void SetHeldUp(bool heldUp) {
    if (std::exchange(_heldUp, heldUp) == heldUp) return;
    if (!heldUp) return PlayMove();
    Role().getSkeletonAnimation()->State().Set(trackIndex, PlayerEntityObject::kBrake, false);
  }

  bool _heldUp = false;
};

}  // namespace

REGISTER_COMPONENT(PlayerMove);

}  // namespace tarnwick
