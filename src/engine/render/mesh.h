#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/math.h"

namespace engine {

struct Sprite;

struct Vertex {
  Vec2 position;
  Vec2 uv;
  Color color;
  // Only for glyphs: how far the shape is fattened, as a fraction of the reach of its distance field.
  float swell = 0;
};

// Textured triangles in an object's own space. Clearing keeps the memory, so a reused mesh does not allocate.
// In every rectangle of texture coordinates, min is the picture's top left corner.
struct Mesh {
  void Clear();
  bool IsEmpty() const { return indices.empty(); }
  Rect Bounds() const;

  void AddTriangle(const Vertex& a, const Vertex& b, const Vertex& c);
  // The corners in order round the quad.
  void AddQuad(const Vertex& a, const Vertex& b, const Vertex& c, const Vertex& d);
  void AddQuad(const Rect& rect, const Rect& uv, Color color = {}, float swell = 0);
  // Stretches the sprite's middle and keeps its borders `scale` times their native width, or less where the
  // rectangle is too small for them.
  void AddSliced(const Sprite& sprite, const Rect& rect, float scale = 1, Color color = {});
  // Repeats the sprite at `scale` times its native size from the bottom left, cutting the last row and
  // column.
  void AddTiled(const Sprite& sprite, const Rect& rect, float scale = 1, Color color = {});

  std::vector<Vertex> vertices;
  std::vector<uint32_t> indices;  // three for each triangle
};

}  // namespace engine
