#pragma once

#include <glm/vec2.hpp>

#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace engine {

// The renderer's copy of a texture.
class GpuTexture {
 public:
  virtual ~GpuTexture() = default;
};

// A rectangle of distance values, top row first.
struct TexturePatch {
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;
  std::vector<uint8_t> pixels;
};

// Premultiplied RGBA bytes, top row first. They are held as the package unpacks them, since a copy of a page
// of many megabytes costs as much time as the unpacking, and as much memory again while it is handed over.
using PixelBytes = std::string;

// Some whole rows of a picture, in the same format: `rows` rows from `firstRow`.
struct PixelBand {
  int firstRow = 0;
  int rows = 0;
  std::span<const uint8_t> bytes;
};

using BandSink = std::function<void(const PixelBand&)>;

// A picture to draw from. Its pixels are fetched only when it is first drawn, so loading an atlas is cheap
// and a run that draws nothing needs no graphics context.
struct Texture {
  bool IsDistanceField() const { return static_cast<bool>(takePatches); }

  int width = 0;
  int height = 0;
  // Texture coordinate (0, 0) is the top left corner of what these give. A picture has one of the two: a
  // large one hands its rows over in bands, top first, as they are unpacked, so that it needs no buffer of
  // its whole size. Either throws ContentError if the pixels are not there or do not fit the size.
  std::function<PixelBytes()> readPixels;
  std::function<void(const BandSink&)> readBands;
  // A distance field has this instead. It is asked each time it is drawn for what was added since.
  std::function<std::vector<TexturePatch>()> takePatches;
  float reach = 0;  // of a distance field, in texels
  // A distance field grows at the bottom as it fills, up to this many rows. Its texture coordinates are
  // fractions of this height rather than of the rows it has, so that what was laid out earlier stays right.
  int fullHeight = 0;
  // The most pixels to an art unit among an atlas page's sprites. A page is uploaded no larger than the
  // screen shows its sprites at their own size; a picture without this always at its own size.
  float pixelsPerUnit = 0;
  mutable std::unique_ptr<GpuTexture> uploaded;
};

// The size that a picture is uploaded at for a screen of that many pixels, on which one of its texels covers
// at most `magnification` pixels along a side. An atlas page is shrunk to what the screen shows of its
// sprites at their own size, unless one is drawn larger than that; any other picture keeps its own size.
glm::ivec2 UploadSize(const Texture& picture, glm::vec2 screenPixels, float magnification);

// The picture's rows in bands, top first, whichever way it gives them.
void ReadBands(const Texture& picture, const BandSink& sink);
// All of the picture's pixels at once.
PixelBytes ReadAllPixels(const Texture& picture);

}  // namespace engine
