#include "pack/art/rasterize.h"

#include <algorithm>
#include <cmath>

#include "pack/art/shorthand.h"
#include "pack/art/sprite_source.h"
#include "pack/art/svg_picture.h"
#include "pack/error.h"

namespace pack {
namespace {

// How far a blur may reach beyond its shape and still be kept by trimming.
constexpr double kFilterReach = 96;
// A drawing is measured at this size, whatever its own.
constexpr double kPixelsToMeasure = 256;

int Pixels(double length, double raster) {
  return std::max(1, static_cast<int>(std::lround(length * raster)));
}

// Keeps a clear pixel all round, so that the edge stays smooth when the sprite turns.
Raster DrawTrimmed(const SvgPicture& picture, const SpriteSource& sprite, double raster) {
  const double pixel = 1 / raster;
  const bool filtered = sprite.drawing.find("<filter") != std::string::npos;
  const Box extent = picture.Extent().Grown(filtered ? kFilterReach : 2 * pixel);
  const double left = std::floor(extent.x / pixel) * pixel;
  const double top = std::floor(extent.y / pixel) * pixel;
  const int width = Pixels(extent.width, raster);
  const int height = Pixels(extent.height, raster);
  const Bitmap whole = picture.Draw({left, top, width * pixel, height * pixel}, width, height);

  const PixelRect ink = whole.Ink();
  if (ink.width == 0) throw std::invalid_argument("it draws nothing; an empty sprite needs a box");
  const PixelRect kept{ink.x - 1, ink.y - 1, ink.width + 2, ink.height + 2};
  return {whole.Cropped(kept),
          {left + kept.x * pixel, top + kept.y * pixel, kept.width * pixel, kept.height * pixel}};
}

Box MeasureInk(const SvgPicture& picture, const SpriteSource& sprite) {
  const Box extent = picture.Extent();
  const double raster = kPixelsToMeasure / std::max({extent.width, extent.height, 1.0});
  return DrawTrimmed(picture, sprite, raster).bounds;
}

// The area that, shown in the box, has the ink in its middle and the margin around it.
Box AreaToFit(const Box& ink, const Box& box, double margin) {
  const double scale = std::max(ink.width / (box.width - 2 * margin), ink.height / (box.height - 2 * margin));
  const double width = box.width * scale;
  const double height = box.height * scale;
  return {ink.x + (ink.width - width) / 2, ink.y + (ink.height - height) / 2, width, height};
}

}  // namespace

Raster Rasterize(const SpriteSource& sprite) {
  try {
    const SvgPicture picture(ExpandShorthand(sprite.drawing));
    if (!sprite.box) return DrawTrimmed(picture, sprite, sprite.raster);
    const Box& box = *sprite.box;
    const Box area = sprite.fit ? AreaToFit(MeasureInk(picture, sprite), box, *sprite.fit) : box;
    return {picture.Draw(area, Pixels(box.width, sprite.raster), Pixels(box.height, sprite.raster)), box};
  } catch (const std::invalid_argument& error) {
    throw Error(sprite.place, "'{}': {}", sprite.name, error.what());
  }
}

}  // namespace pack
