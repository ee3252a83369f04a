#pragma once

#include "engine/scene/scene_object.h"

namespace play {

// Opens all the content, the tests' own included, and loads an empty world with a camera in place of the
// game.
void OpenStage();
// Whether the script began on the stage rather than in the game; a fight there stays on the stage.
bool IsOnStage();

// Instantiates a template. On the stage a rectangle goes on a canvas; all else goes into the world.
engine::ObjectHandle Spawn(const std::string& path);

}  // namespace play
