/*
 * Loads a scene frame by frame and makes a failure fatal.
 */
#include "shell/scene_load_utility.h"

#include "engine/scene/scene.h"

namespace tarnwick::SceneLoadUtility {

Routine LoadSceneRoutine(std::string location) {
  const auto load = CurrentScene().LoadAsync(location);
  co_await WaitTask(load);
  if (load->Succeeded()) co_return;
  const std::string message = Format("The scene \"{0}\" cannot be loaded: {1}", location, load->Error());
  LogError(message);
  throw FatalError(message);
}

// The shared pointer is taken by value, which keeps the operation alive between frames; a finished
// one costs no frame.
Routine WaitTask(std::shared_ptr<const Operation> task) {
  while (!task->IsDone()) co_await NextFrame();
}

}  // namespace tarnwick::SceneLoadUtility
