#include "shell/states/scene_state.h"

#include "ui/framework/popups/loading_view.h"
#include "ui/framework/ui_manager.h"

namespace tarnwick {

void SceneState::OnEnter() { _preparation = Modules().StartRoutine(PrepareBehindCover()); }

Routine SceneState::PrepareBehindCover() {
  UIManager::Ins().Show<LoadingViewController>();
  co_await Prepare();
  co_await EndOfFrame();
  UIManager::Ins().HideWindow<LoadingViewController>();
}

}  // namespace tarnwick
