#pragma once

namespace play {

class Player;

// A player who does as the guide shows, going only by where its hole and its hand are on the screen. It taps
// the hole, or repeats the hand's drag once, and fails when that drag gets no piece further.

bool IsGuideShown();
// Waits for the step to settle, and taps its hole or repeats its hand's drag.
void FollowGuideStep(Player& player);
// Until the guide window has closed and stays closed. Throws if it leads nowhere.
void FollowGuide(Player& player);

}  // namespace play
