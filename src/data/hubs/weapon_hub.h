#pragma once

#include "engine/scene/scene_object.h"
#include "framework/prelude.h"

namespace tarnwick {

// The place for weapons' own records, beside the other hubs. Pieces take everything from the tables, so it
// has nothing to start or to run yet.
class WeaponHub : public Component {
 private:
  void OnStart() override {}
  void OnUpdate() override {}
};

}  // namespace tarnwick
