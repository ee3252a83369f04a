/*
 * Brings up the game's services in a fixed order and then picks the first state. OnEnter runs it
 * all in one call: managers, loading view, atlases, then the hubs and what else works on data. The
 * later steps reach the earlier ones through their singletons, so moving a step up can leave it
 * without something it uses.
 */
#include "shell/states/fsm_init_game.h"

#include "battle/world/game_world_manager.h"
#include "data/create_hubs.h"
#include "data/db/local_db_manager.h"
#include "framework/frame_helper.h"
#include "framework/log.h"
#include "shell/audio_manager.h"
#include "shell/debug/debug_console.h"
#include "shell/notifications/notifications_mgr.h"
#include "shell/res_manager.h"
#include "shell/states/fsm_scene_home.h"
#include "shell/table_manager.h"
#include "shell/time_manager.h"
#include "shell/video/advertisement.h"
#include "shell/window_presenter.h"
#include "ui/battle/battle_windows.h"
#include "ui/battle/guide/game_guide_hub.h"
#include "ui/battle/prepare/effect_manager.h"
#include "ui/framework/popups/loading_view.h"
#include "ui/framework/ui_manager.h"

namespace tarnwick {
namespace {

constexpr const char* kStartAtlases[] = {
    "CommonAtlas",    "SkipViewAtlas",       "GarageViewAtlas",    "ItemIcon",      "Misc",
    "EquipViewAtlas", "MainViewAtlas",       "EndlessViewAtlas",   "ShopViewAtlas", "GameMainViewAtlas",
    "PopViewAtlas",   "SkillIcon",           "CarSkillIcon",       "StopViewAtlas", "WeaponAtlas",
    "WeaponBullet",   "PrizeWheelViewAtlas", "GameBattleViewAtlas"};

}  // namespace

void FsmInitGame::OnEnter() {
  InitManagers();
  UIManager::Ins().Show<LoadingViewController>();
  Advertisement::Instance().Initialize();
  InitAtlas();
  InitTableData();
  DebugConsole::Instance().Initialize();
  // When the guide reports that it has loaded, this state makes no change of its own, and the home
  // scene is not entered from here.
  if (GameGuideHub::Ins().LoadGameGuide(GameGuideType::FirstGame, false)) return;
  Machine().ChangeState<FsmSceneHome>();
}

void FsmInitGame::InitManagers() {
  LogInfo("LOL FsmInitGame 1111111");
  TableManager::CreateInstance();
  FrameHelper::CreateFrameHelper();
  AudioManager::CreateInstance();
  LogInfo("LOL FsmInitGame 2222222222");
  Modules().Create<LocalDbManager>();
  LogInfo("LOL FsmInitGame 33333333");
  Modules().Create<ResManager>();
  Modules().Create<UIManager>();
  Modules().Create<EffectManager>();
  Modules().Create<GameWorldManager>();
  InstallScreens(std::make_shared<BattleWindows>());
  // The tables are set up last, when ResManager and the other modules exist, although TableManager
  // itself was created first.
  TableManager::Ins().InitTables();
  LogInfo("LOL FsmInitGame 44444444");
}

void FsmInitGame::InitAtlas() {
  // The results are dropped because ResManager holds on to them. "Misc" is loaded as "Atlas/Misc",
  // and one that fails is logged without ending the loop.
  for (const std::string name : kStartAtlases)
    ResManager::Ins().LoadAsset<Atlas>(ResPathDefine::ATLAS_PREFIX + name);
}

void FsmInitGame::InitTableData() {
  Modules().Create<TimeManager>();
  CreateHubs(std::make_unique<WindowPresenter>());
  // Needs the host of the FrameHelper that InitManagers created.
  NotificationsMgr::CreateComponentInstance(FrameHelper::Ins().Host());
  Log::Info("Data init complete");
}

}  // namespace tarnwick
