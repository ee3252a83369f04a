/*
 * Mounts the built-in package first, because loading the scene "Boot" needs its content.
 */
#include "shell/game.h"

#include "engine/assets/package.h"
#include "engine/core/application.h"
#include "engine/scene/scene.h"

namespace tarnwick {

void StartGame() {
  engine::Assets().Mount(std::make_shared<engine::Package>(engine::App().builtinFolder));
  engine::CurrentScene().Load("Boot");
}

}  // namespace tarnwick
