#include "pack/art/svg_picture.h"

#include <fmt/format.h>

#include <stdexcept>

namespace pack {
namespace {

constexpr int kLargestSide = 8192;
// A document without a size is not scaled to its viewport, nor clipped by it.
constexpr RsvgRectangle kViewport{0, 0, 1080, 1920};

void ThrowIfSet(GError* error) {
  if (!error) return;
  const std::string message = error->message;
  g_error_free(error);
  throw std::invalid_argument(message);
}

}  // namespace

SvgPicture::SvgPicture(const std::string& svg) {
  GError* error = nullptr;
  _handle.reset(rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(svg.data()), svg.size(), &error));
  ThrowIfSet(error);
}

Box SvgPicture::Extent() const {
  GError* error = nullptr;
  RsvgRectangle ink{};
  rsvg_handle_get_geometry_for_layer(_handle.get(), nullptr, &kViewport, &ink, nullptr, &error);
  ThrowIfSet(error);
  return {ink.x, ink.y, ink.width, ink.height};
}

Bitmap SvgPicture::Draw(const Box& area, int width, int height) const {
  if (std::max(width, height) > kLargestSide) {
    throw std::invalid_argument(
        fmt::format("{} x {} pixels are too many; give it a box or a lower raster", width, height));
  }
  Bitmap bitmap(width, height);
  const Painter painter = bitmap.Paint();
  cairo_scale(painter.get(), width / area.width, height / area.height);
  cairo_translate(painter.get(), -area.x, -area.y);
  GError* error = nullptr;
  rsvg_handle_render_document(_handle.get(), painter.get(), &kViewport, &error);
  ThrowIfSet(error);
  return bitmap;
}

}  // namespace pack
