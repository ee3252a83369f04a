#pragma once

#include "engine/scene/scene_object.h"
#include "framework/prelude.h"

namespace tarnwick {

// The look of a jet of fire. It drives the particle systems below its object so that they reach as far as it
// is told.
class FlameJet : public Component {
 public:
  // In world units.
  void SetAtkDis(float dis);
  // Flames that are on their way burn out by themselves.
  void SetMainFire(bool lit);
};

}  // namespace tarnwick
