#pragma once

#include <array>
#include <optional>

#include "pack/art/box.h"
#include "pack/files.h"

namespace pack {

class ArtLibrary;

// All that decides how one sprite comes out.
struct SpriteSource {
  std::string name;
  std::string place;
  // As `LinkDrawing` makes it.
  std::string drawing;
  // Without one the sprite is trimmed to its ink.
  std::optional<Box> box;
  // If set, the drawing is scaled and centred to fill the box but for this margin.
  std::optional<double> fit;
  // The nine-slice borders: left, top, right, bottom.
  std::array<double, 4> slice{};
  // Pixels to a unit.
  double raster = 1;
  // Sprites of an atlas with the same name here share pages of their own, so that a screen that draws only
  // them need not hold the atlas's larger pages. Empty for the atlas's main pages.
  std::string page;
};

// The sprites of an SVG file: one for each top-level element if they have ids, else one named for the file.
std::vector<SpriteSource> ReadSprites(const fs::path& file, const ArtLibrary& library);

}  // namespace pack
