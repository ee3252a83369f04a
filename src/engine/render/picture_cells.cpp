/*
 * Reduces a picture to two grids of marked cells, then answers questions about rectangles from
 * running sums. Add marks cells, and Finish turns the marks into sums and frees them, so Add must
 * not follow it. Until then IsUnmarked says no. A no can also be overcautious, since one marked
 * texel counts for its whole cell.
 */
#include "engine/render/picture_cells.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

constexpr size_t kTexelBytes = 4;
constexpr size_t kAlpha = 3;
constexpr uint8_t kFullAlpha = 255;

}  // namespace

// Rounds up, so 17 texels take 2 cells.
PictureCells::PictureCells(glm::ivec2 size) : _size(size), _cells((size + (kSide - 1)) / kSide) {
  const size_t cells = static_cast<size_t>(_cells.x) * _cells.y;
  _filled.marked.assign(cells, 0);
  _seeThrough.marked.assign(cells, 0);
}

void PictureCells::Add(const PixelBand& band) {
  const size_t rowBytes = kTexelBytes * _size.x;
  for (int row = 0; row < band.rows && band.firstRow + row < _size.y; ++row) {
    const uint8_t* texels = band.bytes.data() + row * rowBytes;
    const size_t firstCell = static_cast<size_t>((band.firstRow + row) / kSide) * _cells.x;
    uint8_t* filled = _filled.marked.data() + firstCell;
    uint8_t* seeThrough = _seeThrough.marked.data() + firstCell;
    for (int x = 0; x < _size.x; ++x) {
      const uint8_t* texel = texels + x * kTexelBytes;
      if (texel[0] | texel[1] | texel[2] | texel[3]) filled[x / kSide] = 1;
      if (texel[kAlpha] != kFullAlpha) seeThrough[x / kSide] = 1;
    }
  }
}

void PictureCells::Finish() {
  _filled.Finish(_cells);
  _seeThrough.Finish(_cells);
}

void PictureCells::Marks::Finish(glm::ivec2 cells) {
  const int stride = cells.x + 1;
  sums.assign(static_cast<size_t>(stride) * (cells.y + 1), 0);
  for (int y = 0; y < cells.y; ++y) {
    for (int x = 0; x < cells.x; ++x) {
      // The sums above and to the left both include the corner between them, so it is taken away
      // once. Row 0 and column 0 stay zero, which spares Count a special case at the edges.
      sums[(y + 1) * stride + x + 1] = marked[y * cells.x + x] + sums[y * stride + x + 1] +
                                       sums[(y + 1) * stride + x] - sums[y * stride + x];
    }
  }
  marked.clear();
  marked.shrink_to_fit();
}

int PictureCells::Marks::Count(glm::ivec2 from, glm::ivec2 to, int columns) const {
  const int stride = columns + 1;
  return sums[(to.y + 1) * stride + to.x + 1] - sums[from.y * stride + to.x + 1] -
         sums[(to.y + 1) * stride + from.x] + sums[from.y * stride + from.x];
}

bool PictureCells::IsUnmarked(const Marks& marks, const Rect& uv, float margin) const {
  const bool isOrdered = uv.min.x <= uv.max.x && uv.min.y <= uv.max.y;  // false for what is not a number
  if (marks.sums.empty() || !isOrdered) return false;
  const Vec2 size(_size);
  const Vec2 low = glm::floor(uv.min * size - margin);
  const Vec2 high = glm::floor(uv.max * size + margin);
  // Clamping to the edges makes a far sample read the edge's texels.
  const glm::ivec2 last = _size - 1;
  // Clamped as floats first, because converting a float too large for an int is undefined. In a
  // picture 32 wide, a right edge of 1 with a margin of 0.5 gives 32, then texel 31, in cell 1.
  const glm::ivec2 from = glm::clamp(glm::ivec2(glm::clamp(low, Vec2(-1), size)), glm::ivec2(0), last);
  const glm::ivec2 to = glm::clamp(glm::ivec2(glm::clamp(high, Vec2(-1), size)), glm::ivec2(0), last);
  return marks.Count(from / kSide, to / kSide, _cells.x) == 0;
}

}  // namespace engine
