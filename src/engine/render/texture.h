#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace engine {

// The renderer's copy of a texture.
class GpuTexture {
 public:
  virtual ~GpuTexture() = default;
};

// A picture to draw from. Its pixels are fetched only when it is first drawn, so loading an atlas is cheap
// and a run that draws nothing needs no graphics context.
struct Texture {
  int width = 0;
  int height = 0;
  // Gives premultiplied RGBA bytes, top row first: texture coordinate (0, 0) is the top left corner.
  std::function<std::vector<uint8_t>()> readPixels;
  mutable std::unique_ptr<GpuTexture> uploaded;
};

}  // namespace engine
