/*
 * Records which square cells of a picture hold a nonzero byte, so that a rectangle can be tested
 * for emptiness without the pixels. Add marks cells band by band, Finish turns the marks into
 * running sums, and IsClear compares four of those. Finish drops the marks, so each Add must come
 * before it; until then IsClear answers false.
 */
#include "engine/render/clear_cells.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

constexpr size_t kTexelBytes = 4;

}  // namespace

ClearCells::ClearCells(glm::ivec2 size)
    : _size(size),
      _cells((size + (kSide - 1)) / kSide),
      _marked(static_cast<size_t>(_cells.x) * _cells.y, 0) {}

void ClearCells::Add(const PixelBand& band) {
  const size_t rowBytes = kTexelBytes * _size.x;
  for (int row = 0; row < band.rows && band.firstRow + row < _size.y; ++row) {
    const uint8_t* texels = band.bytes.data() + row * rowBytes;
    uint8_t* cells = _marked.data() + static_cast<size_t>((band.firstRow + row) / kSide) * _cells.x;
    for (int x = 0; x < _size.x; ++x) {
      const uint8_t* texel = texels + x * kTexelBytes;
      // Colour counts even at zero alpha, since premultiplied blending would still add it.
      if (texel[0] | texel[1] | texel[2] | texel[3]) cells[x / kSide] = 1;
    }
  }
}

void ClearCells::Finish() {
  const int stride = _cells.x + 1;
  _sums.assign(static_cast<size_t>(stride) * (_cells.y + 1), 0);
  for (int y = 0; y < _cells.y; ++y) {
    for (int x = 0; x < _cells.x; ++x) {
      // Entry (x + 1, y + 1) counts the marks in cells 0 to x by 0 to y; the extra zero row and
      // column spare the edges a special case.
      _sums[(y + 1) * stride + x + 1] = _marked[y * _cells.x + x] + _sums[y * stride + x + 1] +
                                        _sums[(y + 1) * stride + x] - _sums[y * stride + x];
    }
  }
  _marked.clear();
  _marked.shrink_to_fit();
}

// Both corners are included: cells 1 to 2 of row 0 give sum 3 less sum 1.
int ClearCells::Marked(glm::ivec2 from, glm::ivec2 to) const {
  const int stride = _cells.x + 1;
  return _sums[(to.y + 1) * stride + to.x + 1] - _sums[from.y * stride + to.x + 1] -
         _sums[(to.y + 1) * stride + from.x] + _sums[from.y * stride + from.x];
}

bool ClearCells::IsClear(const Rect& uv, float margin) const {
  const bool isOrdered = uv.min.x <= uv.max.x && uv.min.y <= uv.max.y;  // false for what is not a number
  if (_sums.empty() || !isOrdered) return false;
  const Vec2 size(_size);
  const Vec2 low = glm::floor(uv.min * size - margin);
  const Vec2 high = glm::floor(uv.max * size + margin);
  // Clamping to the edges makes a far sample read the edge's texels.
  const glm::ivec2 last = _size - 1;
  // Clamped as floats first, because converting one outside int's range is undefined. At width 64,
  // a high of 70 becomes 64, then texel 63.
  const glm::ivec2 from = glm::clamp(glm::ivec2(glm::clamp(low, Vec2(-1), size)), glm::ivec2(0), last);
  const glm::ivec2 to = glm::clamp(glm::ivec2(glm::clamp(high, Vec2(-1), size)), glm::ivec2(0), last);
  return Marked(from / kSide, to / kSide) == 0;
}

}  // namespace engine
