/*
 * Drives a window through its life by calling the controller's and the view's hooks in pairs.
 * `_isEnabled` and `_view` are the shared state that tells, after each hook, whether the next step
 * still applies. InitVC has to run before Init, and Init before Enable, since each uses what the
 * one before it made.
 */
#include "ui/framework/base_controller.h"

#include "engine/ui/canvas_group.h"
#include "ui/framework/qb_text.h"
#include "ui/framework/ui_manager.h"

namespace tarnwick {
namespace {

constexpr int kTextRefreshFrames = 5;

}  // namespace

void BaseController::InitVC() {
  _view = CreateView();
  _viewHandle = _view.get();
  _view->SetController(this);
}

// Any hook may throw, or hide or destroy its own window, so each step looks again at what is left to do.
void BaseController::Init(ObjectHandle root) {
  _view->InitRoot(root);
  _createTime = Time::Now();
  Guarded([this] { OnInit(); });
  if (_view) Guarded([this] { _view->OnInit(); });
  _isLoadRootDone = _view != nullptr;
}

void BaseController::Enable(const WindowArgs& args) {
  _isEnabled = true;
  _view->Window()->interactable = true;
  Guarded([&] { OnEnable(args); });
  // OnEnable may have closed or destroyed the window, and both clear the flag; fading in now would
  // bring back a view that was just hidden.
  if (!_isEnabled) return;
  Guarded([&] {
    _view->FadeIn();
    _view->OnEnable(args);
  });
  StartRoutine(this, RefreshTextLater());
}

void BaseController::Disable() {
  _isEnabled = false;
  if (!_view) return;
  _view->Window()->interactable = false;
  Guarded([this] { OnDisable(); });
  m_EventGroup.RemoveAllListeners();
  if (_view) Guarded([this] { _view->OnDisable(); });
  // A hook may have shown the window again, which sets the flag; fading out then would hide a
  // window that is in use.
  if (_view && !_isEnabled) _view->FadeOut();
  ReleaseTemplate();
}

void BaseController::ReleaseTemplate() {
  if (!resPath.empty()) ResManager::Ins().ReleaseRes(resPath);
}

void BaseController::Focus(bool isFocus) {
  _isFocus = isFocus;
  Guarded([&] { OnFocus(isFocus); });
  if (_view) Guarded([&] { _view->OnFocus(isFocus); });
}

void BaseController::Destroy() {
  if (!_config.AtlasName.empty())
    ResManager::Ins().ReleaseRes(ResPathDefine::ATLAS_PREFIX + _config.AtlasName);
  _isEnabled = _isLoadRootDone = false;
  // Taken out of the member before any hook runs, so that a hook which comes back into this
  // controller finds no view and leaves it alone.
  Owned<BaseView> view = std::move(_view);
  if (!view) return;
  Guarded([&] { view->OnDestroy(); });
  view->DestroyRoot();
  view.reset();
  Guarded([this] { OnDestroy(); });
}

void BaseController::CloseSelf() { UIManager::Ins().HideWindow(*this); }

Routine BaseController::RefreshTextLater() {
  for (int frame = 0; frame < kTextRefreshFrames; ++frame) co_await EndOfFrame();
  RefreshText();
}

void BaseController::RefreshText() {
  // RefreshTextLater gets here some frames after the show, when the window may be gone.
  if (!_view || !_view->Root()) return;
  for (const auto& text : _view->Root()->GetAllInChildren<QbText>()) text->Refresh();
}

}  // namespace tarnwick
