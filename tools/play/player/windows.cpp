/*
 * Answers questions about windows by view name, reading the window manager's shown and cached
 * lists afresh on each call and keeping nothing. FindWindow looks among the shown ones only; being
 * at rest further asks that the view is not fading and that nothing at or below its root is
 * settling.
 */
#include "play/player/windows.h"

#include "engine/ui/canvas.h"
#include "play/player/settling.h"
#include "ui/framework/ui_manager.h"

namespace play {
namespace {

using namespace tarnwick;
using Windows = std::vector<Handle<BaseController>>;

Windows Shown() { return UIManager::Exists() ? UIManager::Ins().ShownWindows() : Windows(); }
Windows Cached() { return UIManager::Exists() ? UIManager::Ins().CachedWindows() : Windows(); }

Handle<BaseController> Named(const Windows& windows, std::string_view view) {
  const auto found =
      std::ranges::find_if(windows, [view](const auto& window) { return window->Config().ViewName == view; });
  return found == windows.end() ? nullptr : *found;
}

bool IsStill(const BaseController& window) {
  const BaseView* view = window.View().Get();
  return view && !view->IsFading() && !(view->Root() && IsSettling(*view->Root()));
}

}  // namespace

std::vector<std::string> ShownViews() {
  Windows windows = Shown();
  // Compared by layer, then order, then sibling index: order 10 on layer 0 comes before order 0 on
  // layer 1.
  std::ranges::stable_sort(windows, {}, [](const auto& window) {
    const Canvas& canvas = *window->View()->RootCanvas();
    return std::tuple(canvas.sortingLayer, canvas.sortingOrder, canvas.Host().SiblingIndex());
  });
  std::vector<std::string> names;
  for (const auto& window : windows) names.push_back(window->Config().ViewName);
  return names;
}

Handle<BaseController> FindWindow(std::string_view view) { return Named(Shown(), view); }

bool IsAtRest(std::string_view view) {
  const auto window = FindWindow(view);
  return window && IsStill(*window);
}

bool IsWindowAtRest(const SceneObject& object) {
  for (const auto& window : Shown()) {
    const ObjectHandle root = window->View() ? window->View()->Root() : nullptr;
    if (root && (root.Get() == &object || object.IsBelow(*root))) return IsStill(*window);
  }
  // An object outside the shown windows has none to wait for.
  return true;
}

bool IsGone(std::string_view view) {
  // A closed window may still be fading out in the cache; a name in neither list counts as gone.
  const auto hidden = Named(Cached(), view);
  return !IsShown(view) && !(hidden && hidden->View()->IsFading());
}

}  // namespace play
