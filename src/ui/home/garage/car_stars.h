#pragma once

#include "engine/scene/scene_object.h"

namespace tarnwick {

class ResourceUser;

// Fills the "Content" of a StarRow with a car's stars. Every five of them make one great star.
void ShowCarStars(ResourceUser& view, engine::ObjectHandle row, int stars);

}  // namespace tarnwick
