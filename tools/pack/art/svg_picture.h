#pragma once

#include "pack/art/bitmap.h"
#include "pack/art/box.h"

namespace pack {

// Plain SVG that starts with its root element and has no size of its own. Failures are thrown as
// std::invalid_argument.
class SvgPicture {
 public:
  explicit SvgPicture(std::string svg) : _svg(std::move(svg)) {}

  // A box around all its shapes and their strokes, clipped or not.
  Box Extent() const;
  // Draws the given area so that it fills a bitmap of the given size.
  Bitmap Draw(const Box& area, int width, int height) const;

 private:
  std::string _svg;
};

}  // namespace pack
