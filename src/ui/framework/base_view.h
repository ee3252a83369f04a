#pragma once

#include <string_view>
#include <vector>

#include "engine/animation/tween.h"
#include "engine/scene/scene_object.h"
#include "framework/enums.h"
#include "ui/framework/resource_user.h"
#include "ui/framework/window_args.h"

namespace engine {
class Canvas;
class CanvasGroup;
}  // namespace engine

namespace tarnwick {

class BaseController;
class QbButton;

// The visible half of a window: it owns the copy of the window's template, finds its widgets in OnInit and
// shows data in them. Opening, closing and releasing are done around the hooks, so an override need not call
// its base.
class BaseView : public Object, public ResourceUser {
 public:
  static constexpr float FadeDuration = 0.3f;

  ObjectHandle Root() const { return _root; }
  ObjectHandle SafeArea() const { return FindObj("SafeArea"); }
  // The root's canvas, and its group, whose alpha is the window's visibility.
  Handle<Canvas> RootCanvas() const { return _canvas; }
  Handle<CanvasGroup> Window() const { return _window; }
  bool IsFading() const;

  template <class T>
  Handle<T> Ctrl() const {
    return _ctrl.IsSet() ? &dynamic_cast<T&>(*_ctrl) : nullptr;
  }
  void SetController(Handle<BaseController> ctrl);
  // Hides this window.
  void CloseSelf();

  // Lookups below the root. FindObj gives an empty handle for what is missing; Require throws, naming the
  // path.
  ObjectHandle FindObj(std::string_view name) const { return _root->Find(name); }
  template <class T>
  Handle<T> FindObj(std::string_view name) const {
    return _root->Find<T>(name);
  }
  ObjectHandle Require(std::string_view path) const { return _root->Require(path); }
  template <class T>
  Handle<T> Require(std::string_view path) const {
    return _root->Require<T>(path);
  }

  // Adds a listener to the QbButton at the path.
  Handle<QbButton> BindButton(std::string_view path, Action listener);
  // Makes a click on the button at the path, a QbButton or a plain one, hide this window.
  void BindClose(std::string_view path);

  int GetChildCanvasCount() const { return static_cast<int>(_childCanvas.size()); }
  void SetChildCanvasLayer(int rootLayer);
  int GetMaxChildCanvasLayer() const;

 protected:
  virtual UIFade Fade() const { return UIFade::None; }
  // Once, when the root exists.
  virtual void OnInit() = 0;
  // At every show and every hide.
  virtual void OnEnable(const WindowArgs&) {}
  virtual void OnDisable() {}
  virtual void OnFocus(bool /*isFocus*/) {}
  virtual void OnDestroy() {}

 private:
  friend class BaseController;

  void InitRoot(ObjectHandle root);
  void FadeIn();
  void FadeOut();
  void Close();
  void DestroyRoot();

  ObjectHandle _root;
  Handle<BaseController> _ctrl;
  Handle<CanvasGroup> _window;
  Handle<Canvas> _canvas;
  std::vector<Handle<Canvas>> _childCanvas;
  Tween m_FadeTween;
};

// A view whose "SafeArea" pops in and out.
class PopupView : public BaseView {
 protected:
  UIFade Fade() const override { return UIFade::Pop; }
};

}  // namespace tarnwick
