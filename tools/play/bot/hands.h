#pragma once

#include <string>

#include "engine/scene/scene_object.h"

namespace play {

class Player;

// What the bot sees of a button: that it is there and not locked, and that its red point is lit.
bool IsOffered(const std::string& path);
bool IsMarked(const std::string& path);
// The paths of the active children.
std::vector<std::string> PathsBelow(const std::string& path);

// All that the bot does to the game, apart from dragging pieces: it presses buttons, and it waits.
class Hands {
 public:
  Hands(Player& player, bool watchesVideos) : player(player), _watchesVideos(watchesVideos) {}

  // Scrolls the object into view, taps it, sits out the video that this may start and takes the rewards that
  // it may bring. Throws if no tap gets through to it.
  void Press(const std::string& path);
  // These say whether they pressed it.
  bool PressIfOffered(const std::string& path);
  bool PressIfMarked(const std::string& path);
  // For a button that costs a coupon, or without one a video.
  bool PressVideo(const std::string& path);

  // Says whether any reward popup was open.
  bool TakeRewards();
  // Throws if it does not come to hold.
  void Await(const std::string& what, const std::function<bool()>& condition);

  Player& player;

 private:
  void Touch(const std::string& path);
  void ScrollTo(const std::string& path);

  bool _watchesVideos;
};

}  // namespace play
