#pragma once

#include "engine/scene/scene_object.h"

namespace tarnwick {

// Fills a row with an icon for each skill chosen in this run. A tap on one opens its description.
void ShowChosenSkills(engine::ObjectHandle row);

}  // namespace tarnwick
