#pragma once

#include <cairo.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace pack {

struct PixelRect {
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;
};

// Draws into a bitmap, which must outlive it.
using Painter = std::unique_ptr<cairo_t, decltype(&cairo_destroy)>;

// Premultiplied pixels as cairo keeps them (0xAARRGGBB), top row first. A new one is clear.
class Bitmap {
 public:
  Bitmap(int width = 0, int height = 0)
      : _width(width), _height(height), _pixels(static_cast<std::size_t>(width) * height) {}

  int Width() const { return _width; }
  int Height() const { return _height; }
  std::uint32_t At(int x, int y) const { return _pixels[y * _width + x]; }

  Painter Paint();
  // The smallest rectangle that holds every pixel that is not clear; it is empty if there is none.
  PixelRect Ink() const;
  // Copies a bitmap in with its corner at (x, y), and repeats its edge pixels `bleed` further out.
  void Stamp(const Bitmap& source, int x, int y, int bleed = 0);
  // What lies outside this bitmap comes out clear.
  Bitmap Cropped(const PixelRect& area) const;
  std::string ToRgba() const;

 private:
  int _width;
  int _height;
  std::vector<std::uint32_t> _pixels;
};

}  // namespace pack
