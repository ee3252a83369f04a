/*
 * Builds an atlas from its JSON description: first the pages, whose pixels are read only when
 * asked for, then the sprites, which point into those pages. Sprites are handed out as pointers
 * that share ownership of the whole atlas.
 */
#include "engine/render/atlas.h"

#include <fmt/format.h>

#include "engine/assets/package_format.h"
#include "engine/core/error.h"
#include "engine/render/band_maker.h"

namespace engine {
namespace {

// Its pixels are unpacked in bands, so that a page of many megabytes needs no buffer of its size.
Texture LazyPage(const std::string& path, int width, int height) {
  // Captures by copy, because the page keeps this function and calls it after LazyPage has
  // returned.
  const auto readBands = [=](const BandSink& sink) {
    BandMaker bands({width, height}, sink);
    bool fits = true;
    // Once a piece does not fit, the rest are read but no longer added.
    Assets().ReadInPieces(path, [&](std::string_view piece) { fits = fits && bands.Add(piece); });
    if (!fits || !bands.Finish())
      throw ContentError(fmt::format("{}: the pixels do not fit a page of {} x {}", path, width, height));
  };
  return {.width = width, .height = height, .readBands = readBands};
}

// From [x, y, width, height].
Rect ReadRect(const Json& json) {
  const Vec2 corner{json[0].Float(), json[1].Float()};
  return {corner, corner + Vec2{json[2].Float(), json[3].Float()}};
}

}  // namespace

AssetPtr<Atlas> Atlas::Load(const std::string& path) {
  return std::make_shared<Atlas>(Assets().ReadJson(path), path);
}

Atlas::Atlas(const Json& json, const std::string& path) {
  if (!json["pages"].IsArray()) throw ContentError(fmt::format("\"{}\" is not an atlas or a picture", path));
  for (const Json& size : json["pages"].Items()) {
    // The number of pages so far is the index of the new one, and picks its file.
    _pages.push_back(
        LazyPage(AtlasPagePath(path, static_cast<int>(_pages.size())), size[0].Int(), size[1].Int()));
  }
  for (const Json& sprite : json["sprites"].Items()) AddSprite(sprite);
}

void Atlas::AddSprite(const Json& json) {
  // A repeated name refills the same entry, so the last one wins.
  Sprite& sprite = _sprites[json["name"].String()];
  sprite.name = json["name"].String();
  // A page number out of range throws here, so the unchecked index further down is known to be
  // valid.
  sprite.texture = &_pages.at(json["page"].Int());
  const Vec2 pageSize(sprite.texture->width, sprite.texture->height);
  const Rect pixels = ReadRect(json["pixels"]);
  // On a 256 x 256 page, pixels [64, 0, 128, 32] give a uv from (0.25, 0) to (0.75, 0.125).
  sprite.uv = {pixels.min / pageSize, pixels.max / pageSize};
  sprite.bounds = ReadRect(json["bounds"]);
  // Bounds without an area would divide by zero, so they leave the density alone. Otherwise the
  // page keeps the highest density of its sprites: 128 x 32 pixels over 2 x 1 units raise it to 64
  // unless it is higher already.
  if (sprite.bounds.Size().x > 0 && sprite.bounds.Size().y > 0) {
    const Vec2 density = pixels.Size() / sprite.bounds.Size();
    _pages[json["page"].Int()].pixelsPerUnit =
        std::max({sprite.texture->pixelsPerUnit, density.x, density.y});
  }
  const Json& slice = json["slice"];
  sprite.border = {slice[0].Float(), slice[1].Float(), slice[2].Float(), slice[3].Float()};
}

SpritePtr Atlas::Find(std::string_view name) const {
  const auto found = _sprites.find(name);
  // The pointer aims at the sprite but owns the atlas, so a held sprite keeps its page alive. This
  // needs an atlas that is itself held by a shared pointer, as Load makes it.
  return found == _sprites.end() ? nullptr : SpritePtr(shared_from_this(), &found->second);
}

}  // namespace engine
