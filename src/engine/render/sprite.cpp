#include "engine/render/sprite.h"

#include <fmt/format.h>

#include "engine/core/error.h"
#include "engine/render/atlas.h"

namespace engine {
namespace {

// The atlas that holds a sprite, or null. Only the sprite itself is remembered under a picture's path.
AtlasPtr AtlasOf(const std::string& path) {
  if (Assets().Contains(path)) return Atlas::Load(path);
  const std::string owner = path.substr(0, path.rfind('/'));
  for (const std::string& atlas : {"Atlas/" + owner, owner}) {
    if (Assets().Contains(atlas)) return Assets().Load<Atlas>(atlas);
  }
  return nullptr;
}

}  // namespace

AssetPtr<Sprite> Sprite::Load(const std::string& path) {
  const AtlasPtr atlas = AtlasOf(path);
  SpritePtr sprite = atlas ? atlas->Find(path.substr(path.rfind('/') + 1)) : nullptr;
  if (!sprite) throw ContentError(fmt::format("there is no sprite \"{}\"", path));
  return sprite;
}

}  // namespace engine
