#include "battle/movement/move_base.h"
#include "battle/view/common_entity_object.h"
#include "battle/world/battle_world.h"
#include "battle/world/game_world_manager.h"
#include "engine/physics/character_controller.h"

namespace tarnwick {
namespace {

// Drives the car on, except while a boss is out or the world holds it up.
class PlayerMove final : public MoveBase {
 public:
  void Enter() override {
    trackIndex = 0;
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
    if (world.IsBossComing || world.GetIsCarStopMove()) return;
    Role().getCharacterController()->Move({Velocity() * Time::Delta(), 0});
  }
};

}  // namespace

REGISTER_COMPONENT(PlayerMove);

}  // namespace tarnwick
