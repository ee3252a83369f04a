/*
 * Finds the buttons and the counter that guide steps point at, by asking the UI manager for the
 * window that holds them. If the window is not found the handle is empty, which the steps take as
 * having no target, so a caller must test it before use.
 */
#include "ui/battle/guide/guide_targets.h"

#include "ui/battle/hud/game_top_view.h"
#include "ui/battle/prepare/game_main_view.h"
#include "ui/framework/qb_button.h"
#include "ui/framework/ui_manager.h"
#include "ui/home/levels/level_view.h"

namespace tarnwick::guide_targets {

ObjectHandle CouponCounter() {
  const auto topBar = UIManager::Ins().GetWindow<GameTopViewController>();
  return topBar ? topBar->View()->FindObj("SafeArea/Top/Ad/Bg") : nullptr;
}

ObjectHandle AdGridButton() {
  const auto preparation = UIManager::Ins().GetWindow<GameMainViewController>();
  return preparation ? preparation->View()->GetBtnAdGrid() : nullptr;
}

ObjectHandle AdRefreshButton() {
  const auto preparation = UIManager::Ins().GetWindow<GameMainViewController>();
  return preparation ? preparation->View()->GetBtnAdRefresh() : nullptr;
}

ObjectHandle MainTaskButton() {
  const auto levels = UIManager::Ins().GetWindow<LevelViewController>();
  return levels ? &levels->View()->MainTaskBtn->Host() : nullptr;
}

ObjectHandle ReadyStartButton() {
  const auto levels = UIManager::Ins().GetWindow<LevelViewController>();
  // Also empty while no battle can be started, in which case step 106-3 hides the guide window.
  return levels && levels->CanStartGame() ? &levels->View()->StartBtn->Host() : nullptr;
}

}  // namespace tarnwick::guide_targets
