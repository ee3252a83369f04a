/*
 * Keeps the pause and quit state that host and game share, and calls the listeners when it
 * changes.
 */
#include "engine/core/application.h"

namespace engine {

Vec2 ScreenSize() { return glm::max(App().screenSize, Vec2(1)); }

Rect Application::SafeArea() const {
  return {{screenInsets.left, screenInsets.bottom}, screenSize - Vec2{screenInsets.right, screenInsets.top}};
}

void Application::SetPaused(bool paused) {
  if (std::exchange(_paused, paused) != paused) pauseChanged(paused);
}

void Application::RequestQuit() {
  if (_hasQuit) return;
  bool refused = false;
  // A copy, so that a handler may add or remove handlers. All are asked, even after a refusal.
  for (const auto& handler : std::vector(_quitHandlers)) {
    Guarded([&] { refused |= handler && !handler(); });
  }
  if (refused && _failure.empty()) return;
  // Set before the listeners run, so a quit request from one of them returns at once.
  _hasQuit = true;
  quitting();
}

void Application::Fail(std::string message) {
  if (_failure.empty()) _failure = std::move(message);
  RequestQuit();
}

}  // namespace engine
