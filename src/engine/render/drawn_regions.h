#pragma once

#include <glm/vec2.hpp>

#include <cstdint>
#include <vector>

#include "engine/render/batch.h"
#include "engine/render/picture_cells.h"

namespace engine {

// A rectangle of a framebuffer's pixels, counted from its bottom left corner as OpenGL counts them.
struct PixelRect {
  bool operator==(const PixelRect&) const = default;

  glm::ivec2 corner{0};
  glm::ivec2 size{0};
  bool hides = false;  // needs no blending, since each of its pixels samples only opaque texels
};

// Where a call of one picture adds something to the framebuffer, in squares of `kSide` pixels: those in which
// some triangle samples a texel that is not clear. A driver that draws in software bins a call's triangles in
// squares of about that size and pays for every pixel of them, clear or not, so a call can be drawn once
// for each rectangle, cut to it, with the same triangles and so the same pixels. Where a call drawn at full
// alpha samples only opaque texels it can be drawn there without blending, which also lets such a driver
// forget what it covers.
struct DrawnRegions {
  static constexpr int kSide = 64;

  std::vector<PixelRect> drawn;  // none: the call adds nothing
  int64_t skippedPixels = 0;     // of squares that its triangles touch but that are left out
  int64_t hidingPixels = 0;      // of squares drawn without blending
};

// `margin` is in texels of the picture's own size: how far beyond a sample's texture coordinates the driver
// may read, for filtering and for any smaller copy. `atFullAlpha`: whether the call keeps the alpha of the
// texels that it samples, and so may hide what it covers.
DrawnRegions FindDrawnRegions(const Batch& batch, const DrawCall& call, const PictureCells& cells,
                              float margin, const PixelRect& viewport, bool atFullAlpha);

}  // namespace engine
