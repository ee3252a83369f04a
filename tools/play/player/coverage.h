#pragma once

#include <array>
#include <optional>
#include <vector>

#include "engine/core/math.h"
#include "engine/render/sprite.h"

namespace engine {
class Camera;
class Image;
}  // namespace engine

namespace play {

// How much of what lies beneath an image hides, pixel by pixel: the alpha of the texel of its sprite that a
// pixel samples, times that of its colour and of the canvas groups above it, within what its clips let
// through. It follows the image's own triangles, so a sliced, tiled, partly filled or holed image, a round
// badge's clear corners and a glow's fading edge cover just what they show.
class Coverage {
 public:
  Coverage(engine::Image& image, const engine::Camera& camera, float alpha, std::optional<engine::Rect> clip);

  // On the screen, in pixels from the bottom left; nothing is covered outside it.
  const engine::Rect& Bounds() const { return _bounds; }
  // From 0 to 1, at a point of the screen.
  float At(engine::Vec2 point) const;

 private:
  struct Corner {
    engine::Vec2 position;  // on the screen
    engine::Vec2 uv;
    float alpha;
  };
  struct Triangle {
    std::array<Corner, 3> corners;
    engine::Rect bounds;
    float area;  // twice it, signed
  };

  float TexelAlpha(engine::Vec2 uv) const;

  std::vector<Triangle> _triangles;
  engine::Rect _bounds;
  engine::SpritePtr _sprite;                            // none for plain colour
  mutable const std::vector<uint8_t>* _page = nullptr;  // the alpha of its sprite's page, once asked
};

}  // namespace play
