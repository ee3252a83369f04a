#pragma once

#include <glm/vec2.hpp>

#include <cstdint>
#include <vector>

#include "engine/render/batch.h"
#include "engine/render/clear_cells.h"

namespace engine {

// A rectangle of a framebuffer's pixels, counted from its bottom left corner as OpenGL counts them.
struct PixelRect {
  bool operator==(const PixelRect&) const = default;

  glm::ivec2 corner{0};
  glm::ivec2 size{0};
};

// Where a call of one picture adds something to the framebuffer, in squares of `kSide` pixels: those in which
// some triangle samples a texel that is not clear. A driver that draws in software bins a call's triangles in
// squares of about that size and pays for every pixel of them, clear or not, so a call can be drawn once
// for each rectangle, cut to it, with the same triangles and so the same pixels.
struct DrawnRegions {
  static constexpr int kSide = 64;

  std::vector<PixelRect> drawn;  // none: the call adds nothing
  int64_t skippedPixels = 0;     // of squares that its triangles touch but that are left out
};

// `margin` is in texels of the picture's own size: how far beyond a sample's texture coordinates the driver
// may read, for filtering and for any smaller copy.
DrawnRegions FindDrawnRegions(const Batch& batch, const DrawCall& call, const ClearCells& cells, float margin,
                              const PixelRect& viewport);

}  // namespace engine
