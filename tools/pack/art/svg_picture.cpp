#include "pack/art/svg_picture.h"

#include <fmt/format.h>
#include <librsvg/rsvg.h>

#include <stdexcept>

namespace pack {
namespace {

constexpr int kLargestSide = 8192;
constexpr std::string_view kRootTag = "<svg";
// A document without a size is measured in its own units, whatever the viewport.
constexpr RsvgRectangle kViewport{0, 0, 1080, 1920};

void ThrowIfSet(GError* error) {
  if (!error) return;
  const std::string message = error->message;
  g_error_free(error);
  throw std::invalid_argument(message);
}

using Handle = std::unique_ptr<RsvgHandle, decltype(&g_object_unref)>;

Handle Parse(std::string_view svg) {
  GError* error = nullptr;
  Handle handle(rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(svg.data()), svg.size(), &error),
                g_object_unref);
  ThrowIfSet(error);
  return handle;
}

}  // namespace

Box SvgPicture::Extent() const {
  GError* error = nullptr;
  RsvgRectangle ink{};
  rsvg_handle_get_geometry_for_layer(Parse(_svg).get(), nullptr, &kViewport, &ink, nullptr, &error);
  ThrowIfSet(error);
  return {ink.x, ink.y, ink.width, ink.height};
}

Bitmap SvgPicture::Draw(const Box& area, int width, int height) const {
  if (std::max(width, height) > kLargestSide) {
    throw std::invalid_argument(
        fmt::format("{} x {} pixels are too many; give it a box or a lower raster", width, height));
  }
  // The area is given as a view box and not as the painter's transform, because translucent and filtered
  // layers are cut off at the viewport.
  const Handle handle =
      Parse(fmt::format(R"({} viewBox="{} {} {} {}" preserveAspectRatio="none"{})", kRootTag, area.x, area.y,
                        area.width, area.height, _svg.substr(kRootTag.size())));
  Bitmap bitmap(width, height);
  const RsvgRectangle viewport{0, 0, static_cast<double>(width), static_cast<double>(height)};
  GError* error = nullptr;
  rsvg_handle_render_document(handle.get(), bitmap.Paint().get(), &viewport, &error);
  ThrowIfSet(error);
  return bitmap;
}

}  // namespace pack
