#pragma once

#include <memory>
#include <string>

#include "framework/prelude.h"

namespace tarnwick::SceneLoadUtility {

// Replaces the scene. The game cannot go on without it, so a failure is logged and is a FatalError.
Routine LoadSceneRoutine(std::string location);
// Goes on once a frame until the task is done, whether it went well or not.
Routine WaitTask(std::shared_ptr<const Operation> task);

}  // namespace tarnwick::SceneLoadUtility
