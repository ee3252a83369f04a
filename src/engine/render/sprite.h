#pragma once

#include <string>

#include "engine/assets/assets.h"
#include "engine/core/math.h"
#include "engine/render/texture.h"

namespace engine {

// The screen that art is drawn for, in art units.
inline constexpr Vec2 kArtCanvas{1080, 1920};

// A named piece of an atlas. Lengths are in art units (canvas units at 1080 x 1920), whatever scale the piece
// was rasterised at. A pointer to a sprite keeps its whole atlas loaded.
struct Sprite : Asset {
  // "ItemIcon/Item_gold" for a sprite of "Atlas/ItemIcon", or the path of a picture below "Image/".
  static AssetPtr<Sprite> Load(const std::string& path);

  // Its native size.
  Vec2 Size() const { return bounds.Size(); }

  std::string name;
  const Texture* texture = nullptr;
  Rect uv;        // min is the sprite's top left corner in the texture
  Rect bounds;    // where it was drawn relative to its sheet's origin, y up
  Insets border;  // the edges that keep their size when it is stretched
};

using SpritePtr = AssetPtr<Sprite>;

}  // namespace engine
