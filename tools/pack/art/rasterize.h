#pragma once

#include "pack/art/bitmap.h"
#include "pack/art/box.h"

namespace pack {

struct SpriteSource;

// A sprite's pixels, and the area they cover in its sheet.
struct Raster {
  Bitmap bitmap;
  Box bounds;
};

Raster Rasterize(const SpriteSource& sprite);

}  // namespace pack
