#include "shell/states/scene_state.h"

#include "engine/core/time.h"
#include "engine/render/renderer.h"
#include "shell/scene_load_utility.h"
#include "ui/framework/popups/loading_view.h"
#include "ui/framework/ui_manager.h"

namespace tarnwick {

void SceneState::OnEnter() {
  HoldTime();
  _preparation = Modules().StartRoutine(PrepareBehindCover());
}

void SceneState::OnExit() {
  _preparation.Stop();
  ReleaseTime();
}

// The heavy steps have frames of their own, and the pictures of all that the cover hides are unpacked a few a
// frame before it goes.
Routine SceneState::PrepareBehindCover() {
  UIManager::Ins().Show<LoadingViewController>();
  co_await Prepare();
  // The renderer answers for the frame drawn before, so the first answer must come from a frame that already
  // held all that Prepare made.
  do co_await NextFrame();
  while (Service<Renderer>().IsFetchingBeneathCover());
  co_await EndOfFrame();
  UIManager::Ins().HideWindow<LoadingViewController>();
  // The scale takes effect from the next frame, the first that shows the scene.
  ReleaseTime();
}

Routine SceneState::LoadScene(std::string name) {
  co_await SceneLoadUtility::LoadSceneRoutine(std::move(name));
  co_await NextFrame();
}

void SceneState::HoldTime() {
  _heldScale = Time::Scale();
  Time::SetScale(0);
}

void SceneState::ReleaseTime() {
  if (!_heldScale) return;
  Time::SetScale(*_heldScale);
  _heldScale.reset();
}

}  // namespace tarnwick
