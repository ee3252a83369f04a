#include "engine/render/drawn_regions.h"

#include <glm/mat2x2.hpp>
#include <glm/matrix.hpp>

#include <algorithm>
#include <array>

namespace engine {
namespace {

constexpr int kSide = DrawnRegions::kSide;
// Below this many square pixels a triangle's texture coordinates cannot be told from its corners, so it
// counts as sampling something everywhere it reaches.
constexpr float kLeastPixelArea = 1e-3f;

enum class Square : uint8_t { Untouched, Clear, Hidden, Drawn };

// What a square is once two triangles have sampled it: a pixel that one of them leaves clear must not be
// overwritten by the other's without blending.
Square Join(Square was, Square now) { return was == Square::Untouched || was == now ? now : Square::Drawn; }

struct Corner {
  Vec2 pixel;
  Vec2 uv;
};

// The squares that one triangle reaches, each noted as clear unless it samples something there.
class SquareMap {
 public:
  SquareMap(const PixelRect& viewport, const PictureCells& cells, float margin, bool atFullAlpha)
      : _viewport(viewport),
        _first(viewport.corner / kSide),
        _count((viewport.corner + viewport.size + (kSide - 1)) / kSide - _first),
        _squares(static_cast<size_t>(std::max(_count.x, 0)) * std::max(_count.y, 0), Square::Untouched),
        _cells(cells),
        _margin(margin),
        _atFullAlpha(atFullAlpha) {}

  void Add(const std::array<Corner, 3>& triangle);
  DrawnRegions Regions() const;

 private:
  Square& At(glm::ivec2 square) { return _squares[(square.y - _first.y) * _count.x + square.x - _first.x]; }
  Square At(glm::ivec2 square) const {
    return _squares[(square.y - _first.y) * _count.x + square.x - _first.x];
  }
  PixelRect PixelsOf(glm::ivec2 from, glm::ivec2 to) const;
  Square Sampled(const Rect& uv) const;

  PixelRect _viewport;
  glm::ivec2 _first;
  glm::ivec2 _count;
  std::vector<Square> _squares;
  const PictureCells& _cells;
  float _margin;
  bool _atFullAlpha;
};

Square SquareMap::Sampled(const Rect& uv) const {
  if (_cells.IsClear(uv, _margin)) return Square::Clear;
  return _atFullAlpha && _cells.IsOpaque(uv, _margin) ? Square::Hidden : Square::Drawn;
}

void SquareMap::Add(const std::array<Corner, 3>& triangle) {
  const auto& [a, b, c] = triangle;
  const Vec2 low = glm::max(glm::min(a.pixel, glm::min(b.pixel, c.pixel)), Vec2(_viewport.corner));
  const Vec2 high =
      glm::min(glm::max(a.pixel, glm::max(b.pixel, c.pixel)), Vec2(_viewport.corner + _viewport.size));
  const bool isShown = low.x < high.x && low.y < high.y;  // false for what is not a number
  if (!isShown) return;
  const glm::mat2 onScreen(b.pixel - a.pixel, c.pixel - a.pixel);
  const bool isFlat = std::abs(glm::determinant(onScreen)) < kLeastPixelArea;
  const glm::mat2 toUv = isFlat ? glm::mat2(0) : glm::mat2(b.uv - a.uv, c.uv - a.uv) * glm::inverse(onScreen);
  const glm::ivec2 from(glm::floor(low / float(kSide)));
  const glm::ivec2 to(glm::ceil(high / float(kSide)) - 1.0f);
  for (int y = from.y; y <= to.y; ++y) {
    for (int x = from.x; x <= to.x; ++x) {
      Square& square = At({x, y});
      if (square == Square::Drawn) continue;
      // The texture coordinates over the part of the triangle's box in the square, a parallelogram within
      // the box of its corners.
      const Vec2 boxLow = glm::max(low, Vec2(x, y) * float(kSide));
      const Vec2 boxHigh = glm::min(high, Vec2(x + 1, y + 1) * float(kSide));
      Rect uv{Vec2(std::numeric_limits<float>::infinity()), Vec2(-std::numeric_limits<float>::infinity())};
      for (const Vec2& point : {boxLow, boxHigh, Vec2(boxLow.x, boxHigh.y), Vec2(boxHigh.x, boxLow.y)}) {
        const Vec2 texel = a.uv + toUv * (point - a.pixel);
        uv.min = glm::min(uv.min, texel);
        uv.max = glm::max(uv.max, texel);
      }
      square = Join(square, isFlat ? Square::Drawn : Sampled(uv));
    }
  }
}

PixelRect SquareMap::PixelsOf(glm::ivec2 from, glm::ivec2 to) const {
  const glm::ivec2 low = glm::max(from * kSide, _viewport.corner);
  const glm::ivec2 high = glm::min((to + 1) * kSide, _viewport.corner + _viewport.size);
  return {low, high - low};
}

// Runs of drawn squares of one kind along each row, a run taken on into the next row while that has the same
// one.
DrawnRegions SquareMap::Regions() const {
  struct Run {
    glm::ivec2 from;
    glm::ivec2 to;
    Square kind;
  };
  DrawnRegions regions;
  std::vector<Run> open, next;
  const auto close = [&](const Run& run) {
    PixelRect pixels = PixelsOf(run.from, run.to);
    pixels.hides = run.kind == Square::Hidden;
    if (pixels.hides) regions.hidingPixels += int64_t{pixels.size.x} * pixels.size.y;
    regions.drawn.push_back(pixels);
  };
  for (int y = _first.y; y < _first.y + _count.y; ++y) {
    next.clear();
    for (int x = _first.x; x < _first.x + _count.x; ++x) {
      const Square square = At({x, y});
      if (square == Square::Clear) {
        const PixelRect pixels = PixelsOf({x, y}, {x, y});
        regions.skippedPixels += int64_t{pixels.size.x} * pixels.size.y;
      }
      if (square != Square::Drawn && square != Square::Hidden) continue;
      const int start = x;
      while (x + 1 < _first.x + _count.x && At({x + 1, y}) == square) ++x;
      const auto same = std::ranges::find_if(
          open, [&](const Run& run) { return run.from.x == start && run.to.x == x && run.kind == square; });
      if (same != open.end()) {
        next.push_back({same->from, {x, y}, square});
        open.erase(same);
      } else {
        next.push_back({{start, y}, {x, y}, square});
      }
    }
    for (const Run& run : open) close(run);
    open.swap(next);
  }
  for (const Run& run : open) close(run);
  return regions;
}

}  // namespace

DrawnRegions FindDrawnRegions(const Batch& batch, const DrawCall& call, const PictureCells& cells,
                              float margin, const PixelRect& viewport, bool atFullAlpha) {
  SquareMap squares(viewport, cells, margin, atFullAlpha);
  const Vec2 corner(viewport.corner);
  const Vec2 half = Vec2(viewport.size) / 2.0f;
  const auto vertices = batch.Vertices();
  const auto triangles = batch.Indices().subspan(call.firstIndex, call.indexCount);
  for (size_t i = 0; i + 2 < triangles.size(); i += 3) {
    std::array<Corner, 3> triangle;
    for (size_t k = 0; k < triangle.size(); ++k) {
      const PackedVertex& vertex = vertices[triangles[i + k]];
      triangle[k] = {corner + (vertex.position + 1.0f) * half, vertex.uv};
    }
    squares.Add(triangle);
  }
  return squares.Regions();
}

}  // namespace engine
