#pragma once

#include <map>
#include <vector>

#include "engine/core/module.h"
#include "ui/framework/base_controller.h"

namespace engine {
class Camera;
class CanvasScaler;
class Template;
}  // namespace engine

namespace tarnwick {

// Opens, hides, caches and destroys the windows, at most one of each controller class T. Showing a window
// that is already shown or loading changes nothing. A window whose template or atlas is missing is a logged
// error, and its handle tests false. With `isHidePre`, the top window turns invisible until it is on top
// again.
class UIManager : public ModuleSingleton<UIManager> {
 public:
  template <class T>
  Handle<T> Show(WindowArgs args = {}) {
    return ShowWindowSync<T>(false, std::move(args));
  }
  template <class T>
  Handle<T> ShowWindowSync(bool isHidePre = false, WindowArgs args = {}) {
    const WindowType type = WindowType::Of<T>();
    return static_cast<T*>(ShowWindow(type, LoadType::SYNC, isHidePre, std::move(args)));
  }
  // A new window may have no root yet when this returns.
  template <class T>
  Handle<T> ShowWindowAsync(bool isHidePre = false, WindowArgs args = {}) {
    const WindowType type = WindowType::Of<T>();
    return static_cast<T*>(ShowWindow(type, _uiConfig.UILoadMode, isHidePre, std::move(args)));
  }
  // Completes when the window is built and enabled; throws if it never is.
  template <class T>
  Task<Handle<T>> ShowWindowTask(bool isHidePre = false, WindowArgs args = {}) {
    const Handle<T> window = ShowWindowAsync<T>(isHidePre, std::move(args));
    co_await UntilBuilt(window);
    co_return window;
  }
  // Shows the window and hides all others of its layer or above, except the home screen's frame.
  template <class T>
  void SkipWindow(bool isHidePre = false, WindowArgs args = {}) {
    if (const Handle<T> window = ShowWindowSync<T>(isHidePre, std::move(args))) HideRivalsOf(*window);
  }
  BaseController* ShowWindow(WindowType type, LoadType load, bool isHidePre, WindowArgs args);

  template <class T>
  void HideWindow() {
    HideWindow(typeid(T));
  }
  void HideWindow(const BaseController& ctrl) { HideWindow(typeid(ctrl)); }
  template <class T>
  void DestroyWindow(Handle<T> = {}) {
    DestroyWindow(typeid(T));
  }
  // Also cancels the windows that are still loading.
  void ClearAllWindow();

  // Only a window that is shown.
  template <class T>
  Handle<T> GetWindow() const {
    return static_cast<T*>(Find(_allWindows, typeid(T)));
  }
  // A window that is shown or still loading.
  template <class T>
  Handle<T> GetOpening() const {
    BaseController* loading = Find(_loadingWindows, typeid(T));
    return loading ? static_cast<T*>(loading) : GetWindow<T>();
  }
  // In the order they were shown.
  std::vector<Handle<BaseController>> ShownWindows() const { return HandlesOf(_allWindows); }
  std::vector<Handle<BaseController>> CachedWindows() const { return HandlesOf(_cacheWindows); }

  ObjectHandle GetUIParent(WindowLayer windowLayer) const;
  Handle<Camera> UICamera() const { return _uiCamera; }
  Handle<Canvas> WinRootCanvas() const { return _winRootCanvas; }
  Handle<engine::CanvasScaler> CanvasScaler() const;

 protected:
  void OnCreate() override;
  void OnUpdate() override { CheckCache(); }

 private:
  using Windows = std::vector<Owned<BaseController>>;

  static BaseController* Find(const Windows& windows, const std::type_info& type);
  static Owned<BaseController> Take(Windows& windows, const std::type_info& type);
  static std::vector<Handle<BaseController>> HandlesOf(const Windows& windows);
  static Routine UntilBuilt(Handle<BaseController> window);

  void FindUIRoot();
  BaseController* LoadWindow(WindowType type, LoadType load, bool isHidePre, WindowArgs args);
  void BuildWindow(BaseController& ctrl, const Template* prefab, bool isHidePre, const WindowArgs& args);
  void AddShowCache(Owned<BaseController> ctrl, bool isHidePre);
  void InitWindow(BaseController& ctrl, ObjectHandle root);
  void EnableWindow(BaseController& ctrl, const WindowArgs& args);
  void CalWindowLayer(const BaseController& ctrl);
  int GetOrderLayer(const BaseController& ctrl) const;
  void HideWindow(const std::type_info& type);
  void HideRivalsOf(const BaseController& ctrl);
  void DestroyWindow(const std::type_info& type);
  void CheckFocusBackAction(bool isHidePre);
  void CheckFocusFrontAction();
  void CheckCache();

  float _checkTime = 0;
  ObjectHandle _uiRoot;
  Handle<Camera> _uiCamera;
  Handle<Canvas> _winRootCanvas;
  UIConfig _uiConfig;
  std::map<WindowLayer, Handle<Canvas>> _uiParent;
  Windows _loadingWindows;
  Windows _allWindows;  // those shown; the last is the top window
  Windows _cacheWindows;
  std::vector<Handle<BaseController>> _hiding;  // shown still, but inside their Disable
};

}  // namespace tarnwick
