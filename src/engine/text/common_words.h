#pragma once

#include <string_view>

namespace engine {

// Everyday Chinese words, in simplified and traditional characters, each followed by a space.
extern const std::string_view kCommonWords;

}  // namespace engine
