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
  UIManager::Ins().HideWindow<GameMainViewController>();
  UIManager::Ins().ShowWindowAsync<GameBattleViewController>();
}

void BattleWindows::ShowPreparation() {
  UIManager::Ins().HideWindow<GameEquipInfoController>();
  UIManager::Ins().ShowWindowAsync<GameTopViewController>();
  UIManager::Ins().ShowWindowAsync<GameMainViewController>();
}

void BattleWindows::ShowBossWarning() { UIManager::Ins().ShowWindowAsync<BossApperaViewController>(); }

// The window shows one level at a time, so a level that comes while it opens or is open waits there.
void BattleWindows::ShowSkillChoice() {
  if (const auto open = UIManager::Ins().GetOpening<BattleChooseViewController>()) return open->QueueLevel();
  UIManager::Ins().ShowWindowAsync<BattleChooseViewController>();
}

void BattleWindows::ShowRevive(const ReviveAnswer& answer) {
  UIManager::Ins().ShowWindowAsync<GameReviveViewController>(false, {ReviveViewParam{answer}});
}

void BattleWindows::ShowSettlement() { UIManager::Ins().ShowWindowAsync<GameSettlementViewController>(); }

}  // namespace tarnwick
