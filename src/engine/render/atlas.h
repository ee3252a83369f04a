#pragma once

#include <map>
#include <span>

#include "engine/render/sprite.h"

namespace engine {

// Sprites that share a texture (or a few, if there are very many): "Atlas/ItemIcon", "Skeleton/Gloop/Parts".
// Loading one reads no pixels. A picture is packed as an atlas of one sprite.
class Atlas : public Asset, public std::enable_shared_from_this<Atlas> {
 public:
  static AssetPtr<Atlas> Load(const std::string& path);
  // Throws ContentError.
  Atlas(const Json& json, const std::string& path);
  Atlas(const Atlas&) = delete;
  Atlas& operator=(const Atlas&) = delete;

  // Null if there is no such sprite.
  SpritePtr Find(std::string_view name) const;
  const std::map<std::string, Sprite, std::less<>>& Sprites() const { return _sprites; }
  std::span<const Texture> Pages() const { return _pages; }

 private:
  void AddSprite(const Json& json);

  std::vector<Texture> _pages;
  std::map<std::string, Sprite, std::less<>> _sprites;
};

using AtlasPtr = AssetPtr<Atlas>;

}  // namespace engine
