/*
 * Holds the one presenter in an engine service that the three static methods share.
 */
#include "data/hub_presenter.h"

#include "engine/core/runtime.h"

namespace tarnwick {
namespace {

struct InstalledPresenter {
  std::unique_ptr<HubPresenter> presenter;
};

}  // namespace

HubPresenter& HubPresenter::Ins() {
  const auto& presenter = engine::Service<InstalledPresenter>().presenter;
  if (!presenter) throw std::logic_error("no HubPresenter is installed");
  return *presenter;
}

bool HubPresenter::IsInstalled() {
  const auto* installed = engine::FindService<InstalledPresenter>();
  return installed && installed->presenter;
}

// Destroys the presenter it replaces, so a reference from Ins() must not be kept across it. After
// a null one, Ins() throws again.
void HubPresenter::Install(std::unique_ptr<HubPresenter> presenter) {
  engine::Service<InstalledPresenter>().presenter = std::move(presenter);
}

}  // namespace tarnwick
