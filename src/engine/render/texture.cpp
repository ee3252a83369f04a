#include "engine/render/texture.h"

#include <algorithm>

#include "engine/render/sprite.h"

namespace engine {
namespace {

constexpr size_t kChannels = 4;
// A shrunk picture drawn this much larger than it was shrunk to is not visibly softer.
constexpr float kShrinkTolerance = 1.05f;
// Keeps a size that works out whole from being rounded up past it.
constexpr float kRounding = 1e-3f;

}  // namespace

glm::ivec2 UploadSize(const Texture& picture, glm::vec2 screenPixels, float magnification) {
  const glm::ivec2 own(picture.width, picture.height);
  if (picture.pixelsPerUnit <= 0 || picture.IsDistanceField()) return own;
  const glm::vec2 shown = screenPixels / kArtCanvas;
  const float scale = std::max(shown.x, shown.y) / picture.pixelsPerUnit;
  if (scale >= 1 || magnification > scale * kShrinkTolerance) return own;
  return glm::clamp(glm::ivec2(glm::ceil(glm::vec2(own) * scale - kRounding)), glm::ivec2(1), own);
}

void ReadBands(const Texture& picture, const BandSink& sink) {
  if (picture.readBands) return picture.readBands(sink);
  const PixelBytes pixels = picture.readPixels();
  sink({0, picture.height, {reinterpret_cast<const uint8_t*>(pixels.data()), pixels.size()}});
}

PixelBytes ReadAllPixels(const Texture& picture) {
  if (picture.readPixels) return picture.readPixels();
  PixelBytes pixels;
  pixels.reserve(kChannels * picture.width * picture.height);
  ReadBands(picture, [&](const PixelBand& band) { pixels.append(band.bytes.begin(), band.bytes.end()); });
  return pixels;
}

}  // namespace engine
