#pragma once

#include <librsvg/rsvg.h>

#include "pack/art/bitmap.h"
#include "pack/art/box.h"

namespace pack {

// Plain SVG with no size of its own, ready to be drawn. Failures are thrown as std::invalid_argument.
class SvgPicture {
 public:
  explicit SvgPicture(const std::string& svg);

  // A box around all its shapes and their strokes, clipped or not.
  Box Extent() const;
  // Draws the given area so that it fills a bitmap of the given size.
  Bitmap Draw(const Box& area, int width, int height) const;

 private:
  std::unique_ptr<RsvgHandle, decltype(&g_object_unref)> _handle{nullptr, g_object_unref};
};

}  // namespace pack
