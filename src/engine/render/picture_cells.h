#pragma once

#include <glm/vec2.hpp>

#include <cstdint>
#include <vector>

#include "engine/core/math.h"
#include "engine/render/texture.h"

namespace engine {

// Which squares of a picture hold nothing at all, every byte of every texel zero, and which hide all beneath
// them, every texel at full alpha. A premultiplied texel of the first kind adds nothing to what it is drawn
// over, however it is tinted, flashed or greyed, so a draw can leave out the pixels that sample only such
// texels; one of the second kind, drawn at full alpha, replaces it, so those pixels need no blending.
class PictureCells {
 public:
  static constexpr int kSide = 16;  // texels

  PictureCells() = default;
  // Neither clear nor opaque anywhere until bands say otherwise and Finish is called.
  explicit PictureCells(glm::ivec2 size);

  // Notes the texels of some whole rows of the picture, four bytes each.
  void Add(const PixelBand& band);
  // Call once all bands are in, before asking.
  void Finish();

  // Whether every texel that a sample within these texture coordinates could reach, reaching `margin` texels
  // further on each side, is clear, or opaque. Outside the picture its edges repeat.
  bool IsClear(const Rect& uv, float margin) const { return IsUnmarked(_filled, uv, margin); }
  bool IsOpaque(const Rect& uv, float margin) const { return IsUnmarked(_seeThrough, uv, margin); }

 private:
  // Cells that hold a texel of some kind.
  struct Marks {
    void Finish(glm::ivec2 cells);
    int Count(glm::ivec2 from, glm::ivec2 to, int columns) const;  // in [from, to], inclusive

    std::vector<uint8_t> marked;  // until Finish
    std::vector<int> sums;        // of marked cells above and left of each corner, one row and column more
  };

  bool IsUnmarked(const Marks& marks, const Rect& uv, float margin) const;

  glm::ivec2 _size{0};
  glm::ivec2 _cells{0};
  Marks _filled;      // a texel with a byte that is not zero
  Marks _seeThrough;  // a texel below full alpha
};

}  // namespace engine
