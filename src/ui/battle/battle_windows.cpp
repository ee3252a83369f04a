/*
 * Turns what a battle world asks for into calls on the UIManager. ShowPreparation brings up the
 * main window, which ShowFight takes down again before it opens the battle window. The boss
 * warning, skill choice, revive and settlement windows are opened without hiding another.
 */
#include "ui/battle/battle_windows.h"

#include "ui/battle/hud/boss_appera_view.h"
#include "ui/battle/hud/game_battle_view.h"
#include "ui/battle/hud/game_top_view.h"
#include "ui/battle/popups/battle_choose_view.h"
#include "ui/battle/popups/game_revive_view.h"
#include "ui/battle/popups/game_settlement_view.h"
#include "ui/battle/prepare/game_equip_info_view.h"
#include "ui/battle/prepare/game_main_view.h"
#include "ui/framework/popups/loading_view.h"
#include "ui/framework/ui_manager.h"

namespace tarnwick {

void BattleWindows::ShowLoading() { UIManager::Ins().Show<LoadingViewController>(); }

void BattleWindows::HideLoading() { UIManager::Ins().HideWindow<LoadingViewController>(); }

void BattleWindows::ShowFight() {
  // Only the main window goes; the top window that ShowPreparation opened is left as it is.
  UIManager::Ins().HideWindow<GameMainViewController>();
  UIManager::Ins().ShowWindowAsync<GameBattleViewController>();
}

void BattleWindows::ShowPreparation() {
  // An equipment window still open would otherwise stay up through the new preparation.
  UIManager::Ins().HideWindow<GameEquipInfoController>();
  UIManager::Ins().ShowWindowAsync<GameTopViewController>();
  UIManager::Ins().ShowWindowAsync<GameMainViewController>();
}

void BattleWindows::ShowBossWarning() { UIManager::Ins().ShowWindowAsync<BossApperaViewController>(); }

// One choice at a time: a level that comes while the choice is opening or open gets no choice of its own.
void BattleWindows::ShowSkillChoice() {
  // The window opens asynchronously, so the test has to count one that is still on its way.
  if (UIManager::Ins().GetOpening<BattleChooseViewController>()) return;
  UIManager::Ins().ShowWindowAsync<BattleChooseViewController>();
}

void BattleWindows::ShowRevive(const ReviveAnswer& answer) {
  // The answer travels inside the window's only argument, wrapped in a ReviveViewParam.
  UIManager::Ins().ShowWindowAsync<GameReviveViewController>(false, {ReviveViewParam{answer}});
}

void BattleWindows::ShowSettlement() { UIManager::Ins().ShowWindowAsync<GameSettlementViewController>(); }

}  // namespace tarnwick
