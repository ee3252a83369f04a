#pragma once

#include <vector>

#include "engine/render/drawable.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/sprite.h"

namespace engine {

// Draws a ribbon through a list of points, with its sprite stretched along it from left to right.
class LineRenderer : public Drawable {
 public:
  std::vector<Vec2> points;
  bool useWorldSpace = true;
  bool loop = false;
  float width = 1;
  float widthMultiplier = 1;
  SpritePtr sprite;  // none draws plain colour
  Color color;
  Material material;

  Rect WorldBounds() const override;
  void Draw(Batch& batch) override;
  void Describe(Fields& fields) override;

 private:
  Affine ToWorld() const;
  Vec2 PointAt(int index) const;
  Vec2 EdgeOffset(int index) const;

  Mesh _mesh;
};

}  // namespace engine
