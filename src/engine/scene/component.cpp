/*
 * Carries a component through waking, enabling, disabling and its end, with SyncRunning comparing
 * the flags to the state last announced.
 */
#include "engine/scene/component.h"

#include "engine/scene/scene.h"

namespace engine {

void Component::SetEnabled(bool enabled) {
  _enabled = enabled;
  SyncRunning();
}

// Every hook may activate, deactivate or destroy again, so each decision reads the flags afresh.
void Component::SyncRunning() {
  if (!_woken && !_ending && _host->IsActiveInHierarchy()) {
    _woken = true;
    Guarded([this] { OnWake(); });
  }
  const bool running = _enabled && !_ending && _host->IsActiveInHierarchy();
  // Stored before the hooks run, so a nested call from one of them does not announce the same
  // change twice.
  if (std::exchange(_running, running) == running) return;
  if (running) {
    CurrentScene().Schedule(*this);
    Guarded([this] { OnEnable(); });
  } else {
    CurrentScene().Unschedule(*this);
    Guarded([this] { OnDisable(); });
  }
}

void Component::End() {
  if (std::exchange(_ending, true)) return;
  // With _ending set this can only disable, so OnDisable precedes OnDestroy.
  SyncRunning();
  if (_woken) Guarded([this] { OnDestroy(); });
  MarkDestroyed();
}

void Component::Destroy() {
  if (_ending) return;
  End();
  _host->Release(*this);
}

}  // namespace engine
