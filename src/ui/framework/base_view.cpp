/*
 * Looks after the objects of a window: it gathers the canvases once the root exists, binds
 * buttons, and fades the panel in and out. One tween handle serves both directions, so a new fade
 * replaces the one that is running. Every fade-out ends in Close, at once where there is nothing
 * to animate.
 */
#include "ui/framework/base_view.h"

#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "ui/framework/base_controller.h"
#include "ui/framework/qb_button.h"

namespace tarnwick {
namespace {

constexpr Vec2 kParkingPosition{10000, 0};

}  // namespace

void BaseView::SetController(Handle<BaseController> ctrl) {
  // The first controller stays; later calls change nothing.
  if (!_ctrl.IsSet()) _ctrl = ctrl;
}

void BaseView::CloseSelf() { _ctrl->CloseSelf(); }

void BaseView::InitRoot(ObjectHandle root) {
  _root = root;
  _canvas = root->GetOrAdd<Canvas>();
  _window = root->GetOrAdd<CanvasGroup>();
  _childCanvas = (SafeArea() ? SafeArea() : root)->GetAllInChildren<Canvas>();
  // Without a SafeArea the search starts at the root, whose own canvas must not be shifted as if
  // it were a child.
  std::erase(_childCanvas, _canvas);
}

Handle<QbButton> BaseView::BindButton(std::string_view path, Action listener) {
  const Handle<QbButton> button = Require<QbButton>(path);
  button->AddListener(std::move(listener));
  return button;
}

void BaseView::BindClose(std::string_view path) {
  const Action close{this, &BaseView::CloseSelf};
  if (const auto plain = FindObj<Button>(path)) {
    plain->onClick.AddUnique(close);
  } else {
    BindButton(path, close);
  }
}

void BaseView::SetChildCanvasLayer(int rootLayer) {
  for (const auto& canvas : _childCanvas) {
    // Adds to the present order instead of setting it: with a root layer of 100, a child at 3 goes
    // to 103, and a second call would take it to 203.
    if (canvas) canvas->sortingOrder += rootLayer;
  }
}

int BaseView::GetMaxChildCanvasLayer() const {
  // Starting from 0 makes 0 the answer when there are no child canvases or all lie below it.
  int highest = 0;
  for (const auto& canvas : _childCanvas) {
    if (canvas) highest = std::max(highest, canvas->sortingOrder);
  }
  return highest;
}

bool BaseView::IsFading() const { return m_FadeTween.IsAlive(); }

void BaseView::FadeIn() {
  // Ends a fade-out still under way, whose Close would otherwise hide the window that is being
  // shown again.
  m_FadeTween.Kill();
  if (Fade() == UIFade::None) return;
  const ObjectHandle panel = Require("SafeArea");
  panel->SetLocalScale(0);
  m_FadeTween = TweenScale(panel, 1, FadeDuration).Ease(Easing::OutBack).Unscaled();
}

void BaseView::FadeOut() {
  m_FadeTween.Kill();
  if (Fade() == UIFade::None || !SafeArea()) return Close();
  m_FadeTween = TweenScale(SafeArea(), 0, FadeDuration)
                    .Ease(Easing::InBack)
                    .Unscaled()
                    .OnComplete({this, &BaseView::Close});
}

void BaseView::Close() {
  // The object stays active: it is made invisible and moved aside. FadeIn sets neither back.
  _window->alpha = 0;
  _root->SetLocalPosition(kParkingPosition);
}

// The tweens on its objects end with them.
void BaseView::DestroyRoot() {
  ReleaseLoadedRes();
  if (_root) _root->Destroy();
}

}  // namespace tarnwick
