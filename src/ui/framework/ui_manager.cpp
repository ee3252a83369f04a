/*
 * Moves window controllers between three lists: loading, shown and cached. ShowWindow takes a
 * window back from the cache, returns one already shown or loading, or has LoadWindow create it;
 * BuildWindow then places its template under the layer's canvas, lists it as shown, initialises
 * and enables it. HideWindow moves it to the cache, where CheckCache destroys it once it is too
 * old. The last entry of the shown list is the top window, so the order of that list decides who
 * has focus.
 */
#include "ui/framework/ui_manager.h"

#include "engine/render/atlas.h"
#include "engine/render/camera.h"
#include "engine/scene/scene.h"
#include "engine/scene/template.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/canvas_scaler.h"
#include "ui/framework/ui_game_util.h"

namespace tarnwick {
namespace {

constexpr float kCacheCheckSeconds = 1;
constexpr int kSecondsPerMinute = 60;
constexpr std::pair<WindowLayer, std::string_view> kLayerCanvases[] = {{WindowLayer::BASE, "BaseCanvas"},
                                                                       {WindowLayer::WINDOW, "WindowCanvas"},
                                                                       {WindowLayer::CHILD, "ChildCanvas"},
                                                                       {WindowLayer::POP, "PopCanvas"},
                                                                       {WindowLayer::GUIDE, "GuideCanvas"}};

// Keeps what follows the last slash and drops the extension, so "UI/Bag/BagView.prefab" becomes
// UI_PREFIX plus "BagView". A name without a slash is kept whole, since npos + 1 wraps to 0.
std::string TemplatePath(const std::string& prefab) {
  constexpr std::string_view kExtension = ".prefab";
  std::string name = prefab.substr(prefab.rfind('/') + 1);
  for (size_t at; (at = name.find(kExtension)) != std::string::npos;) name.erase(at, kExtension.size());
  return ResPathDefine::UI_PREFIX + name;
}

// The age counts from CreateTime, not from the moment of hiding, and in seconds: TENM gives 10 *
// 60 = 600. ONCE gives 0, so such a window goes at the next cache check.
bool HasExpired(const BaseController& ctrl) {
  return Time::Now() - ctrl.CreateTime() >= static_cast<int>(ctrl.Config().Cache) * kSecondsPerMinute;
}

}  // namespace

void UIManager::OnCreate() {
  UIGameUtil::InitUIRes();
  FindUIRoot();
}

void UIManager::FindUIRoot() {
  _uiRoot = CurrentScene().Find("UIRoot");
  if (!_uiRoot) {
    const auto prefab = ResManager::Ins().LoadAsset<Template>(TemplatePath("UIRoot"));
    if (!prefab) throw FatalError("The content has no usable Prefab/UI/UIRoot.");
    _uiRoot = prefab->Instantiate();
  }
  _uiRoot->survivesSceneLoads = true;
  _uiCamera = _uiRoot->Find<Camera>("UICamera");
  const ObjectHandle winRoot = _uiRoot->Find("CanvasRoot");
  if (!winRoot) return LogInfo("未找到UIRoot下CanvasRoot节点！");
  _winRootCanvas = winRoot->Get<Canvas>();
  for (const auto& [layer, name] : kLayerCanvases) {
    // A layer without a canvas stays out of the map; GetUIParent then gives null for it and
    // CalWindowLayer leaves the sorting alone.
    if (const auto canvas = winRoot->Find<Canvas>(name)) _uiParent[layer] = canvas;
  }
}

Handle<CanvasScaler> UIManager::CanvasScaler() const {
  return _uiRoot->Find<engine::CanvasScaler>("CanvasRoot");
}

ObjectHandle UIManager::GetUIParent(WindowLayer windowLayer) const {
  const auto canvas = _uiParent.find(windowLayer);
  return canvas == _uiParent.end() ? nullptr : &canvas->second->Host();
}

BaseController* UIManager::Find(const Windows& windows, const std::type_info& type) {
  for (const auto& window : windows) {
    // typeid on the reference gives the class of the object itself, so a controller derived from
    // the wanted class does not match.
    if (const BaseController& ctrl = *window; typeid(ctrl) == type) return window.get();
  }
  return nullptr;
}

Owned<BaseController> UIManager::Take(Windows& windows, const std::type_info& type) {
  const auto place = std::ranges::find(windows, Find(windows, type), &Owned<BaseController>::get);
  if (place == windows.end()) return nullptr;
  Owned<BaseController> window = std::move(*place);
  windows.erase(place);
  return window;
}

std::vector<Handle<BaseController>> UIManager::HandlesOf(const Windows& windows) {
  // A snapshot, so that callers can hide or destroy windows while they go through it; a handle to
  // a window destroyed meanwhile tests false.
  std::vector<Handle<BaseController>> handles;
  for (const auto& window : windows) handles.push_back(window.get());
  return handles;
}

BaseController* UIManager::ShowWindow(WindowType type, LoadType load, bool isHidePre, WindowArgs args) {
  if (Owned<BaseController> cached = Take(_cacheWindows, *type.controller)) {
    BaseController& ctrl = *cached;
    AddShowCache(std::move(cached), isHidePre);
    EnableWindow(ctrl, args);
    return &ctrl;
  }
  for (const Windows* windows : {&_allWindows, &_loadingWindows}) {
    if (BaseController* ctrl = Find(*windows, *type.controller)) {
      // The new arguments are dropped here, and the window keeps its place in the list.
      LogInfo("当前界面已显示！");
      return ctrl;
    }
  }
  return LoadWindow(type, load, isHidePre, std::move(args));
}

BaseController* UIManager::LoadWindow(WindowType type, LoadType load, bool isHidePre, WindowArgs args) {
  // Listed before anything loads, so a second request for the class during the load finds this one
  // instead of creating another.
  BaseController& ctrl = *_loadingWindows.emplace_back(type.create());
  ctrl.ConfigSelf();
  ctrl.InitVC();
  ctrl.resPath = TemplatePath(ctrl.Config().Prefab);
  ResManager& resources = ResManager::Ins();
  if (const std::string& atlas = ctrl.Config().AtlasName;
      !atlas.empty() && !resources.LoadAsset<Atlas>(ResPathDefine::ATLAS_PREFIX + atlas)) {
    BuildWindow(ctrl, nullptr, isHidePre, args);
  } else if (load == LoadType::SYNC) {
    BuildWindow(ctrl, resources.LoadAsset<Template>(ctrl.resPath).get(), isHidePre, args);
  } else {
    // The window may be destroyed while its template loads. The path is captured apart from the
    // controller, so that the template can still be released then.
    auto build = [this, window = Handle(ctrl), path = ctrl.resPath, isHidePre,
                  args = std::move(args)](const TemplatePtr& prefab) {
      if (!window) return ResManager::Ins().ReleaseRes(path);
      BuildWindow(*window, prefab.get(), isHidePre, args);
    };
    resources.LoadAssetAsync<Template>(ctrl.resPath, {this, std::move(build)});
  }
  return &ctrl;
}

void UIManager::BuildWindow(BaseController& ctrl, const Template* prefab, bool isHidePre,
                            const WindowArgs& args) {
  Owned<BaseController> window = Take(_loadingWindows, typeid(ctrl));
  if (!prefab) {
    LogError(Format("{0} cannot be shown: its template or atlas did not load", ctrl.Config().ViewName));
    ctrl.ReleaseTemplate();
    return ctrl.Destroy();
  }
  const ObjectHandle root = prefab->Instantiate(GetUIParent(ctrl.Config().Layer));
  // Must come before EnableWindow, which skips a window that is not in the shown list.
  AddShowCache(std::move(window), isHidePre);
  InitWindow(ctrl, root);
  EnableWindow(ctrl, args);
}

// Waits frame by frame for the root. A failed build or a destroyed window empties the handle,
// which ends the wait with an exception.
Routine UIManager::UntilBuilt(Handle<BaseController> window) {
  while (window && !window->IsLoadRootDone()) co_await NextFrame();
  if (!window) throw std::runtime_error("the awaited window was never shown");
}

void UIManager::AddShowCache(Owned<BaseController> ctrl, bool isHidePre) {
  // The previous top must lose focus before the push, as CheckFocusBackAction takes the last entry
  // for it.
  CheckFocusBackAction(isHidePre);
  _allWindows.push_back(std::move(ctrl));
}

// The root gets its final size first, so that the view can measure its widgets in OnInit.
void UIManager::InitWindow(BaseController& ctrl, ObjectHandle root) {
  root->name = ctrl.Config().ViewName;
  root->SetLocalScale(1);
  root->SetLocalRotation(0);
  if (root->HasRect() && root->Parent()) root->SetLayout({.anchorMin = {0, 0}, .anchorMax = {1, 1}});
  ctrl.Init(root);
  if (ctrl.IsLoadRootDone()) CalWindowLayer(ctrl);
}

void UIManager::EnableWindow(BaseController& ctrl, const WindowArgs& args) {
  // A window that was hidden during its own Init is in the cache by now and must not be enabled.
  if (Find(_allWindows, typeid(ctrl)) != &ctrl) return;
  const BaseView& view = *ctrl.View();
  view.Root()->SetLocalPosition({});
  view.Root()->SetActive(true);
  view.Window()->alpha = 1;
  ctrl.Enable(args);
}

void UIManager::CalWindowLayer(const BaseController& ctrl) {
  const WindowConfig& config = ctrl.Config();
  BaseView& view = *ctrl.View();
  if (!_uiParent.contains(config.Layer)) return LogInfo(Format("请先查找{0}对应的Canvas!", config.Layer));
  view.Root()->SetAsLastSibling();
  if (!view.Root()->HasRect()) return LogInfo(config.ViewName + " 界面根节点未添加Canvas，请检查！");
  const int order = GetOrderLayer(ctrl);
  view.RootCanvas()->sortingLayer = _uiParent.at(config.Layer)->sortingLayer;
  view.RootCanvas()->sortingOrder = order;
  view.SetChildCanvasLayer(order);
}

// Finds the next order after the topmost window of the same layer. With one window at 1, whose
// child canvases reach 4, and one at 5 without children, order goes from 0 to 5 and then to 6. A
// window alone in its layer gets 1.
int UIManager::GetOrderLayer(const BaseController& ctrl) const {
  int order = 0;
  for (const auto& other : _allWindows) {
    if (other.get() == &ctrl || other->Config().Layer != ctrl.Config().Layer) continue;
    const BaseView& view = *other->View();
    const int own = view.RootCanvas()->sortingOrder;
    if (own >= order) order = (view.GetChildCanvasCount() > 0 ? view.GetMaxChildCanvasLayer() : own) + 1;
  }
  return std::max(order, 1);
}

void UIManager::HideWindow(const std::type_info& type) {
  const Handle<BaseController> ctrl = Find(_allWindows, type);
  if (!ctrl) return LogInfo(Format("显示列表中未找到类型 {0} 的界面！", TypeName(type)));
  // Disable may ask to hide the same window again; the list of windows being hidden stops that
  // recursion.
  if (std::ranges::find(_hiding, ctrl) != _hiding.end()) return;
  _hiding.push_back(ctrl);
  ctrl->Disable();
  std::erase(_hiding, ctrl);
  // Disable may also have destroyed the window, and then there is nothing to cache.
  if (!ctrl) return;
  _cacheWindows.push_back(Take(_allWindows, type));
  CheckFocusFrontAction();
}

void UIManager::HideRivalsOf(const BaseController& ctrl) {
  for (const Handle<BaseController> other : ShownWindows()) {
    if (!other || other.Get() == &ctrl) continue;
    // The layer numbers are compared: for a POP window (600), those of POP and GUIDE (800) go,
    // while CHILD (400) stays.
    if (other->Config().Layer >= ctrl.Config().Layer && other->Config().ViewName != "MainView")
      HideWindow(*other);
  }
}

void UIManager::CheckFocusBackAction(bool isHidePre) {
  if (!isHidePre || _allWindows.empty()) return;
  BaseController& top = *_allWindows.back();
  top.View()->Window()->alpha = 0;
  top.Focus(false);
}

void UIManager::CheckFocusFrontAction() {
  if (_allWindows.empty() || _allWindows.back()->IsFocus()) return;
  BaseController& top = *_allWindows.back();
  top.View()->Window()->alpha = 1;
  top.Focus(true);
}

void UIManager::DestroyWindow(const std::type_info& type) {
  for (Windows* windows : {&_loadingWindows, &_allWindows, &_cacheWindows}) {
    // Take removes the window from its list before Destroy runs, so a lookup made from there no
    // longer finds it. For a loading window, the load callback later sees an empty handle and
    // releases the template.
    if (const Owned<BaseController> window = Take(*windows, type)) window->Destroy();
  }
}

// A closing window may open another, so this goes on until none is left.
void UIManager::ClearAllWindow() {
  while (!_allWindows.empty()) {
    BaseController& ctrl = *_allWindows.front();
    if (ctrl._isEnabled) ctrl.Disable();
    if (!ctrl.IsDestroyed()) DestroyWindow(typeid(ctrl));
  }
  for (Windows* windows : {&_cacheWindows, &_loadingWindows}) {
    // Emptying the member list first keeps this loop valid if destroying a window changes that
    // list.
    for (const auto& window : std::exchange(*windows, {})) window->Destroy();
  }
}

void UIManager::CheckCache() {
  _checkTime -= Time::Delta();
  if (_checkTime > 0) return;
  _checkTime = kCacheCheckSeconds;
  for (const Handle<BaseController> window : CachedWindows()) {
    const BaseController* ctrl = window.Get();
    // Destroying an earlier window may have removed this one or shown it again, so it must still
    // be in the cache.
    if (ctrl && Find(_cacheWindows, typeid(*ctrl)) && HasExpired(*ctrl)) DestroyWindow(typeid(*ctrl));
  }
}

}  // namespace tarnwick
