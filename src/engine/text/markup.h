#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "engine/core/math.h"

namespace engine {

struct MarkedCharacter {
  char32_t code;
  std::string_view bytes;
  std::optional<Color> color;  // of the innermost colour tag round it
};

// Decodes UTF-8 and, if asked, takes the colour tags out. What only looks like a tag stays as text, and a
// malformed byte becomes U+FFFD.
std::vector<MarkedCharacter> ParseMarkup(std::string_view text, bool colorTags);

}  // namespace engine
