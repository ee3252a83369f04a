#pragma once

#include <cstdint>
#include <functional>
#include <memory>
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

// A picture to draw from. Its pixels are fetched only when it is first drawn, so loading an atlas is cheap
// and a run that draws nothing needs no graphics context.
struct Texture {
  bool IsDistanceField() const { return static_cast<bool>(takePatches); }

  int width = 0;
  int height = 0;
  // Texture coordinate (0, 0) is the top left corner of what this gives.
  std::function<PixelBytes()> readPixels;
  // A distance field has this instead. It is asked each time it is drawn for what was added since.
  std::function<std::vector<TexturePatch>()> takePatches;
  float reach = 0;  // of a distance field, in texels
  mutable std::unique_ptr<GpuTexture> uploaded;
};

}  // namespace engine
