#pragma once

#include <glm/vec2.hpp>

#include <cstdint>
#include <vector>

#include "engine/core/math.h"
#include "engine/render/texture.h"

namespace engine {

// Which squares of a picture hold nothing at all, every byte of every texel zero. A premultiplied texel like
// that adds nothing to what it is drawn over, however it is tinted, flashed or greyed, so a draw can leave
// out the pixels that sample only such texels.
class ClearCells {
 public:
  static constexpr int kSide = 16;  // texels

  ClearCells() = default;
  // All clear until bands say otherwise.
  explicit ClearCells(glm::ivec2 size);

  // Notes the texels of some whole rows of the picture, four bytes each.
  void Add(const PixelBand& band);
  // Call once all bands are in, before asking.
  void Finish();

  // Whether every texel that a sample within these texture coordinates could reach, reaching `margin` texels
  // further on each side, is clear. Outside the picture its edges repeat.
  bool IsClear(const Rect& uv, float margin) const;

 private:
  int Marked(glm::ivec2 from, glm::ivec2 to) const;  // cells in [from, to], inclusive

  glm::ivec2 _size{0};
  glm::ivec2 _cells{0};
  std::vector<uint8_t> _marked;  // a cell that holds something, until Finish
  std::vector<int> _sums;        // of marked cells above and left of each corner, one row and column more
};

}  // namespace engine
