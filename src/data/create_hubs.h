#pragma once

#include <memory>

#include "data/hub_presenter.h"

namespace tarnwick {

// Creates every hub, each loading its record, and runs the resets that are due. It needs the tables, the
// FrameHelper and the LocalDbManager.
void CreateHubs(std::unique_ptr<HubPresenter> presenter);

}  // namespace tarnwick
