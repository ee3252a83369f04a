#pragma once

namespace tarnwick {

// Starts the game in the running engine, whose host has filled in the application's surroundings. All else
// follows from the first scene. Throws ContentError if the built-in package is damaged.
void StartGame();

}  // namespace tarnwick
