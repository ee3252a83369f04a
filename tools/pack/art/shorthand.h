#pragma once

#include <string>

namespace pack {

// Turns a linked drawing into plain SVG by spelling out its solids, contours and gloss dashes.
std::string ExpandShorthand(const std::string& linkedDrawing);

}  // namespace pack
