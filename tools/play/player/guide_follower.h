#pragma once

namespace play {

class Player;

// A player who does as the guide shows, going only by where its hole and its hand are on the screen. The hand
// shows one drag at a time and knows nothing of shapes, so when that drag gets no further piece onto the
// rack, this player rearranges the rack to make them all fit.

bool IsGuideShown();
// Waits for the step to settle, and taps its hole or repeats its hand's drag.
void FollowGuideStep(Player& player);
// Until the guide window has closed and stays closed. Throws if it leads nowhere.
void FollowGuide(Player& player);

}  // namespace play
