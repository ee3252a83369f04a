#pragma once

#include <optional>

#include "engine/render/drawable.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/sprite.h"

namespace engine {

// How a sprite fills a size other than its own. A sprite without borders is sliced by plain stretching.
enum class SpriteDrawMode { Sliced, Tiled };
ENUM_NAMES(SpriteDrawMode, Sliced, Tiled)

// Draws one sprite in the world.
class SpriteRenderer : public Drawable {
 public:
  SpritePtr sprite;
  Color color;
  Material material;
  SpriteDrawMode drawMode = SpriteDrawMode::Sliced;
  // The point of the picture that lies on the object, from (0, 0) at its bottom left to (1, 1). A template
  // may say `keepOrigin: true` instead to use the origin of the sheet that it was drawn on.
  Vec2 pivot{0.5f, 0.5f};
  bool keepOrigin = false;
  bool flipX = false;
  bool flipY = false;
  float artUnitsPerUnit = kArtUnitsPerWorldUnit;

  // In the object's own units; the sprite's native size until one is set.
  Vec2 Size() const;
  void SetSize(Vec2 size) { _size = size; }

  Rect WorldBounds() const override;
  void Draw(Batch& batch) override;
  void Describe(Fields& fields) override;

 private:
  Rect LocalRect() const;
  Affine ToWorld() const;

  std::optional<Vec2> _size;
  Mesh _mesh;
};

}  // namespace engine
