#pragma once

#include <string>

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace tarnwick {

// How the home screens show growth: levels, and fragments collected toward the next step.

std::string LevelText(int level);
std::string FragmentText(int held, int needed);
void ShowFragmentProgress(engine::Image& bar, engine::Text& label, int held, int needed);
// For something that has no next step.
void ShowFullyGrown(engine::Image& bar, engine::Text& label);

inline constexpr const char* kMaxText = "Max";

}  // namespace tarnwick
