#pragma once

#include <string>

#include "engine/core/event_bus.h"
#include "engine/core/registry.h"
#include "engine/core/type_name.h"
#include "ui/framework/base_view.h"
#include "ui/framework/window_config.h"

namespace tarnwick {

// The half of a window that the UIManager knows it by. It owns the view, and each of its hooks runs just
// before the view's hook of the same name (OnDestroy just after). Windows derive from WindowController below.
class BaseController : public Object {
 public:
  const WindowConfig& Config() const { return _config; }
  bool IsFocus() const { return _isFocus; }
  double CreateTime() const { return _createTime; }
  bool IsLoadRootDone() const { return _isLoadRootDone; }
  // From just before OnEnable until just before OnDisable.
  bool IsEnabled() const { return _isEnabled; }

  template <class T = BaseView>
  Handle<T> View() const {
    return _viewHandle.IsSet() ? &dynamic_cast<T&>(*_viewHandle) : nullptr;
  }

  // Hides this window.
  void CloseSelf();
  void RefreshText();

 protected:
  virtual void ConfigSelf() = 0;
  // Once, when the view has its root.
  virtual void OnInit() {}
  // At every show and every hide.
  virtual void OnEnable(const WindowArgs&) {}
  virtual void OnDisable() {}
  virtual void OnFocus(bool /*isFocus*/) {}
  virtual void OnDestroy() {}

  WindowConfig _config;
  // Listen in OnEnable: the group is emptied at every hide.
  EventGroup m_EventGroup;

 private:
  friend class UIManager;

  virtual Owned<BaseView> CreateView() const = 0;

  void InitVC();
  void Init(ObjectHandle root);
  void Enable(const WindowArgs& args);
  void Disable();
  void Focus(bool isFocus);
  void Destroy();
  void ReleaseTemplate();
  Routine RefreshTextLater();

  std::string resPath;
  Owned<BaseView> _view;
  Handle<BaseView> _viewHandle;  // outlasts `_view` by the rest of a frame
  double _createTime = 0;
  bool _isFocus = false;
  bool _isLoadRootDone = false;
  bool _isEnabled = false;
};

// The controller of the view V, whose template is "Prefab/UI/" followed by V's name:
//   class TipViewController : public WindowController<TipView, WindowLayer::POP, CacheTime::ONCE> {};
template <class V, WindowLayer Layer, CacheTime Cache>
class WindowController : public BaseController {
 public:
  using ViewType = V;

  template <class T = V>
  Handle<T> View() const {
    return BaseController::View<T>();
  }

 protected:
  void ConfigSelf() override {
    const std::string name = TypeName(typeid(V));
    _config = {.ViewName = name, .Prefab = name, .Cache = Cache, .Layer = Layer};
  }

 private:
  Owned<BaseView> CreateView() const override { return MakeOwned<V>(); }
};

// A class of controller, as a value.
struct WindowType {
  template <class T>
  static WindowType Of() {
    return {&typeid(T), []() -> Owned<BaseController> { return MakeOwned<T>(); }};
  }

  const std::type_info* controller;
  Owned<BaseController> (*create)();
};

}  // namespace tarnwick

// Lets tools open a window by the name of its view. Put it in the window's .cpp.
#define REGISTER_WINDOW(Controller)                                                  \
  REGISTER(::tarnwick::WindowType, ::engine::TypeName(typeid(Controller::ViewType)), \
           ::tarnwick::WindowType::Of<Controller>())
