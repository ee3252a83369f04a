#pragma once

#include <string>

#include "framework/prelude.h"

namespace tarnwick::SceneLoadUtility {

// Replaces the scene. The game cannot go on without it, so a failure is logged and is a FatalError.
Routine LoadSceneRoutine(std::string location);

}  // namespace tarnwick::SceneLoadUtility
