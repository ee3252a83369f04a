/*
 * Holds the pixel work of a bitmap: drawing on it with cairo, finding its inked part, copying with
 * clipping, and writing it out as bytes. Cropped is a Stamp at a negative offset and relies on
 * Stamp to skip what falls outside.
 */
#include "pack/art/bitmap.h"

#include <algorithm>

namespace pack {

Painter Bitmap::Paint() {
  // The surface draws straight into `_pixels` and copies nothing, so the painter is valid only
  // while that memory stays where it is.
  cairo_surface_t* surface = cairo_image_surface_create_for_data(
      reinterpret_cast<unsigned char*>(_pixels.data()), CAIRO_FORMAT_ARGB32, _width, _height,
      _width * sizeof(std::uint32_t));
  Painter painter(cairo_create(surface), cairo_destroy);
  // The cairo context holds its own reference, so the surface lives on until the painter is
  // destroyed.
  cairo_surface_destroy(surface);
  return painter;
}

PixelRect Bitmap::Ink() const {
  int left = _width;
  int top = _height;
  int right = 0;
  int bottom = 0;
  for (int y = 0; y < _height; ++y) {
    for (int x = 0; x < _width; ++x) {
      if (At(x, y) == 0) continue;
      left = std::min(left, x);
      top = std::min(top, y);
      // `right` and `bottom` lie one past the ink: a lone pixel at (3, 5) gives {3, 5, 1, 1}. So
      // `right` is 0 only if nothing was found.
      right = std::max(right, x + 1);
      bottom = y + 1;
    }
  }
  return right == 0 ? PixelRect{} : PixelRect{left, top, right - left, bottom - top};
}

void Bitmap::Stamp(const Bitmap& source, int x, int y, int bleed) {
  for (int row = std::max(0, y - bleed); row < std::min(_height, y + source._height + bleed); ++row) {
    const int sourceRow = std::clamp(row - y, 0, source._height - 1);
    for (int column = std::max(0, x - bleed); column < std::min(_width, x + source._width + bleed);
         ++column) {
      // Clamping repeats the edges: a source 4 wide at x = 10 with bleed 2 fills columns 8 to 15,
      // where 8 and 9 repeat its column 0, and 14 and 15 its column 3.
      _pixels[row * _width + column] = source.At(std::clamp(column - x, 0, source._width - 1), sourceRow);
    }
  }
}

Bitmap Bitmap::Cropped(const PixelRect& area) const {
  Bitmap cropped(area.width, area.height);
  cropped.Stamp(*this, -area.x, -area.y);
  return cropped;
}

std::string Bitmap::ToRgba() const {
  std::string bytes(_pixels.size() * sizeof(std::uint32_t), '\0');
  char* out = bytes.data();
  for (const std::uint32_t pixel : _pixels) {
    // The shifts take red, green, blue and alpha in turn, whatever the machine's byte order. The
    // colours stay premultiplied.
    for (const int shift : {16, 8, 0, 24}) *out++ = static_cast<char>(pixel >> shift);
  }
  return bytes;
}

}  // namespace pack
