#pragma once

#include "pack/art/art_library.h"

namespace pack {

// Makes a document of one drawing that stands alone: whatever it refers to is copied into its `<defs>`, and
// every colour is a number. Solids and contours keep their short form. The text changes only when the
// picture may, which makes it the drawing's key in the cache. `swaps` is as in `Palette::Swapped`.
std::string LinkDrawing(const SvgElement& drawing, std::string_view swaps, const ArtLibrary& library);

}  // namespace pack
