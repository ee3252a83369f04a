#pragma once

#include <functional>
#include <string>
#include <vector>

#include "play/player/player.h"

namespace test {

// Walks a booted game through the guides by touches, and between them heads straight for the next battle. It
// is about the guides alone, so it has every fight won for it, unless told to fight.
class GuideTour {
 public:
  // The step on the screen, such as "4-2"; empty when there is none.
  static std::string ShownStep();
  // Whether the last guide's battle has been started.
  static bool IsOver();
  // The keys of those whose last step is not saved. The hub counts a guide as ended once its chapter is
  // passed, whether it was played or not.
  static std::vector<int> UnfinishedGuides();

  // Throws if the game stops leading anywhere before the condition holds.
  void PlayUntil(const std::function<bool()>& condition);
  void PlayUntilStep(const std::string& step) {
    PlayUntil([&] { return ShownStep() == step; });
  }

  play::Player player;
  bool fightsFirstChapter = false;

 private:
  void HeadOn();
  bool TryTap(const char* window, const std::string& path);
};

}  // namespace test
