#pragma once

namespace play {

class Player;

// Gets to the levels tab, with nothing over it, by taps and drags alone: it follows the guide, closes what is
// open and gives a run up. A fight is first sat out, so that one which never ends cannot hide behind the
// pause button. Throws if no way leads there.
void FindWayHome(Player& player);

}  // namespace play
