#pragma once

#include "engine/scene/scene_object.h"
#include "framework/prelude.h"

// The widgets that steps look up in other windows. Each is empty while its window is not shown.
namespace tarnwick::guide_targets {

ObjectHandle CouponCounter();
ObjectHandle AdGridButton();
ObjectHandle AdRefreshButton();
ObjectHandle MainTaskButton();
// The levels tab's Start, if pressing it would begin a battle.
ObjectHandle ReadyStartButton();

}  // namespace tarnwick::guide_targets
