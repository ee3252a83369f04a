/*
 * Appends shapes to one vertex list and one index list, so a mesh can mix plain, sliced and tiled
 * rectangles. The sliced and tiled forms only work out positions and texture coordinates, and
 * leave the rest to AddQuad. Positions grow upwards while texture coordinates grow downwards, so a
 * rectangle's bottom edge takes the larger v.
 */
#include "engine/render/mesh.h"

#include "engine/render/sprite.h"

namespace engine {
namespace {

constexpr float kMostTiles = 10000;

// The four lines that cut a span into its two borders and its middle.
std::array<float, 4> Cuts(float from, float to, float firstBorder, float lastBorder) {
  // The absolute values let a span run backwards with negative borders, as the v cuts do. Borders
  // of 10 and 10 in a span of 10 are halved, giving 0, 5, 5, 10.
  const float borders = std::abs(firstBorder + lastBorder);
  const float squeeze = borders > std::abs(to - from) ? std::abs(to - from) / borders : 1;
  return {from, from + firstBorder * squeeze, to - lastBorder * squeeze, to};
}

}  // namespace

void Mesh::Clear() {
  vertices.clear();
  indices.clear();
}

Rect Mesh::Bounds() const {
  if (vertices.empty()) return {};
  Rect bounds{vertices[0].position, vertices[0].position};
  for (const Vertex& vertex : vertices) bounds = bounds.Union({vertex.position, vertex.position});
  return bounds;
}

void Mesh::AddTriangle(const Vertex& a, const Vertex& b, const Vertex& c) {
  const auto first = static_cast<uint32_t>(vertices.size());
  vertices.insert(vertices.end(), {a, b, c});
  indices.insert(indices.end(), {first, first + 1, first + 2});
}

void Mesh::AddQuad(const Vertex& a, const Vertex& b, const Vertex& c, const Vertex& d) {
  const auto first = static_cast<uint32_t>(vertices.size());
  vertices.insert(vertices.end(), {a, b, c, d});
  // The two triangles share the diagonal from a to c; after 8 earlier vertices the indices are 8,
  // 9, 10 and 10, 11, 8.
  indices.insert(indices.end(), {first, first + 1, first + 2, first + 2, first + 3, first});
}

void Mesh::AddQuad(const Rect& rect, const Rect& uv, Color color, float swell) {
  AddQuad({rect.min, {uv.min.x, uv.max.y}, color, swell}, {{rect.min.x, rect.max.y}, uv.min, color, swell},
          {rect.max, {uv.max.x, uv.min.y}, color, swell}, {{rect.max.x, rect.min.y}, uv.max, color, swell});
}

void Mesh::AddSliced(const Sprite& sprite, const Rect& rect, float scale, Color color) {
  if (rect.Size().x <= 0 || rect.Size().y <= 0) return;
  const Insets& border = sprite.border;
  const Vec2 uvPerUnit = sprite.uv.Size() / sprite.Size();
  const auto x = Cuts(rect.min.x, rect.max.x, border.left * scale, border.right * scale);
  const auto y = Cuts(rect.min.y, rect.max.y, border.bottom * scale, border.top * scale);
  // These borders ignore `scale`, so the whole of a border is shown however wide it is drawn.
  const auto u =
      Cuts(sprite.uv.min.x, sprite.uv.max.x, border.left * uvPerUnit.x, border.right * uvPerUnit.x);
  const auto v =
      Cuts(sprite.uv.max.y, sprite.uv.min.y, -border.bottom * uvPerUnit.y, -border.top * uvPerUnit.y);
  for (size_t row = 0; row < 3; ++row) {
    for (size_t column = 0; column < 3; ++column) {
      // Without borders, or where they squeeze out the middle, some cells have no area.
      if (x[column + 1] <= x[column] || y[row + 1] <= y[row]) continue;
      AddQuad({{x[column], y[row]}, {x[column + 1], y[row + 1]}},
              {{u[column], v[row + 1]}, {u[column + 1], v[row]}}, color);
    }
  }
}

void Mesh::AddTiled(const Sprite& sprite, const Rect& rect, float scale, Color color) {
  const Vec2 tile = sprite.Size() * scale;
  const Vec2 count = rect.Size() / tile;
  // Negated so that a count that is not a number, as from zero divided by zero, also ends up as
  // one stretched quad.
  if (!(count.x * count.y <= kMostTiles)) return AddQuad(rect, sprite.uv, color);
  for (int row = 0; row < count.y; ++row) {
    for (int column = 0; column < count.x; ++column) {
      const Vec2 cell(column, row);
      // With 2.5 columns, column 2 shows the left half of a tile.
      const Vec2 shown = glm::min(count - cell, Vec2(1));
      const Vec2 uvSize = sprite.uv.Size() * shown;
      AddQuad({rect.min + cell * tile, rect.min + (cell + shown) * tile},
              {{sprite.uv.min.x, sprite.uv.max.y - uvSize.y}, {sprite.uv.min.x + uvSize.x, sprite.uv.max.y}},
              color);
    }
  }
}

}  // namespace engine
