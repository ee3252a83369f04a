#pragma once

#include "play/player/player.h"

namespace play {

// Runs until the game has started and no loading cover is shown; throws if that takes too long.
void AwaitScene(Player& player);

// Sends a scene message once the scene is ready, and waits for the scene that it brings.
template <class Change, class... Fields>
void ChangeScene(Player& player, Fields... fields) {
  AwaitScene(player);
  Change::SendEventMessage(fields...);
  AwaitScene(player);
}

// The home screens read the player's progress when they are made and afterwards follow only what changes at
// home, since a battle always clears them. Progress written behind their backs is shown by making them
// afresh, as on the way back from a battle. Elsewhere there is nothing to do: home is made anew on arrival.
void RebuildHome(Player& player);

}  // namespace play
