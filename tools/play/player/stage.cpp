/*
 * Sets up a bare world and puts templates into it: OpenStage mounts the content folders before it
 * loads the scene, and Spawn picks a parent for what it instantiates.
 */
#include "play/player/stage.h"

#include "engine/assets/package.h"
#include "engine/core/application.h"
#include "engine/platform/folders.h"
#include "engine/scene/scene.h"
#include "engine/scene/template.h"
#include "play/player/paths.h"

namespace play {
namespace {

using namespace engine;

bool isOnStage = false;

// Made on first need and found by name afterwards, so later spawns share one canvas.
ObjectHandle StageCanvas() {
  if (!FindPath("StageCanvas")) Assets().Load<Template>("Prefab/StageUI")->Instantiate();
  return RequirePath("StageCanvas");
}

}  // namespace

void OpenStage() {
  for (const auto& folder :
       {App().builtinFolder, App().packageFolder, ShareFolder() / "tarnwick-tests/TestContent"}) {
    Assets().Mount(std::make_shared<Package>(folder));
  }
  CurrentScene().Load("Stage");
  isOnStage = true;
}

bool IsOnStage() { return isOnStage; }

ObjectHandle Spawn(const std::string& path) {
  const auto source = Assets().Load<Template>(path);
  // Goes by the camera in the scene, not by isOnStage, which stays true once set.
  return source->Instantiate(source->Prototype().HasRect() && FindPath("StageCamera") ? StageCanvas()
                                                                                      : nullptr);
}

}  // namespace play
