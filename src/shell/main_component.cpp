#include "battle/entity/player_entity.h"
#include "battle/world/battle_world.h"
#include "battle/world/game_world_manager.h"
#include "data/db/local_db_manager.h"
#include "data/hubs/level_progress_hub.h"
#include "engine/core/application.h"
#include "shell/func_config.h"
#include "shell/game_manager.h"
#include "shell/settings.h"

namespace tarnwick {
namespace {

bool IsCarDead() {
  if (!GameWorldManager::Exists()) return false;
  const Handle<BattleWorld> world = GameWorldManager::Ins().GetBattleWorld();
  const PlayerEntity* car = world ? world->GetPlayerEntity() : nullptr;
  return car && car->IsDead;
}

// Runs the scene "Init": it starts the game proper, and saves it when the application is asked to quit.
class Main : public Component {
 public:
  void OnWake() override {
    LogInfo("LOL 2222222");
    LogInfo("LOL 运行模式：Release");
  }
  void OnEnable() override { App().AddQuitHandler({this, &Main::SaveData}); }
  void OnDisable() override { App().RemoveQuitHandler({this, &Main::SaveData}); }

  void OnStart() override {
    LogInfo("LOL 33333333");
    FuncConfig::Ins().IsOpenGameGuide = Settings::Get().guide;
    Host().survivesSceneLoads = true;
    try {
      Modules().Create<GameManager>();
    } catch (const std::exception& error) {
      throw FatalError(error.what());  // half a game would wait behind its loading cover for ever
    }
    LogInfo("LOL 444444444");
    App().neverSleep = true;
    App().multiTouch = false;
    LogInfo("LOL Main 运行模式：Release");
  }

 private:
  // A lost run must not be resumed.
  bool SaveData() {
    if (IsCarDead()) LevelProgressHub::Ins().ClearData();
    if (LocalDbManager::Exists()) LocalDbManager::Ins().ForceImmediatelySave();
    return true;
  }
};

}  // namespace

REGISTER_COMPONENT(Main);
REGISTER_COMPONENT(FuncConfig);

}  // namespace tarnwick
