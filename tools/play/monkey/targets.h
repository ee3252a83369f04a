#pragma once

#include <string>
#include <vector>

#include "engine/core/math.h"

namespace play {

// Something that a finger can get at right now, and where.
struct Target {
  std::string path;
  engine::Vec2 point;
};

bool IsPauseButton(const Target& button);

std::vector<Target> ReachableButtons();
// Pieces and lists.
std::vector<Target> ReachableDraggables();

}  // namespace play
