/*
 * Runs a battle visit: clears the windows, enters the current world and builds the battle's
 * windows behind the loading cover. SceneState holds time still and drives Prepare as a routine;
 * leaving stops that routine before anything is taken down.
 */
#include "shell/states/fsm_scene_battle.h"

#include "battle/world/game_world_manager.h"
#include "battle/world/world_base.h"
#include "engine/render/renderer.h"
#include "ui/battle/hud/game_cross_stage_view.h"
#include "ui/battle/hud/game_top_view.h"
#include "ui/battle/popups/battle_choose_view.h"
#include "ui/battle/prepare/game_main_view.h"
#include "ui/framework/ui_manager.h"

namespace tarnwick {
namespace {

// A window that failed to load counts as built: there is nothing more to wait for.
bool IsBuilt(const Handle<BaseController>& window) { return !window || window->IsLoadRootDone(); }

}  // namespace

void FsmSceneBattle::OnEnter() {
  // Must precede the base call, whose routine shows the loading view; a later clear could take
  // that away too.
  UIManager::Ins().ClearAllWindow();
  GameWorldManager::Ins().GetCurrWorld()->GameEnter();
  SceneState::OnEnter();
}

void FsmSceneBattle::OnExit() {
  // Stops Prepare first, so that it cannot open a window after the clear.
  SceneState::OnExit();
  UIManager::Ins().ClearAllWindow();
  GameWorldManager::Ins().GetCurrWorld()->GameExit();
  // Let go before UnloadUnused, or these references would still count as use.
  _skillChoiceArt.clear();
  Assets().UnloadUnused();
}

Routine FsmSceneBattle::Prepare() {
  co_await LoadScene("Game");
  _skillChoiceArt = BattleChooseView::CardArt();
  Service<Renderer>().FetchBeneathCover(_skillChoiceArt);
  UIManager& windows = UIManager::Ins();
  const Handle<BaseController> cross = windows.ShowWindowAsync<GameCrossStageViewController>();
  const Handle<BaseController> main = windows.ShowWindowAsync<GameMainViewController>();
  co_await EndOfFrame();
  const Handle<BaseController> top = windows.ShowWindowAsync<GameTopViewController>();
  co_await WaitUntil([=] { return IsBuilt(cross) && IsBuilt(main) && IsBuilt(top); });
}

}  // namespace tarnwick
