#include "engine/text/glyph_atlas.h"

#include "engine/text/typeface.h"

namespace engine {
namespace {

// Room for some 2,800 Chinese characters at most. The driver may clear the whole texture the moment it is
// made, so it starts with room for a few screens of one script's letters and grows a band at a time as it
// fills.
constexpr int kWidth = 4096;
constexpr int kMostHeight = 3072;
constexpr int kFirstHeight = 512;
constexpr int kGrowth = 256;
constexpr int kShelfStep = 4;

}  // namespace

GlyphAtlas::GlyphAtlas() {
  _texture.width = kWidth;
  _texture.height = kFirstHeight;
  _texture.fullHeight = kMostHeight;
  _texture.reach = kReachInTexels;
  _texture.takePatches = [this] { return PaintNewGlyphs(); };
}

const Glyph& GlyphAtlas::Find(const Font& font, char32_t character) {
  auto face =
      std::ranges::find_if(font.faces, [=](const auto& candidate) { return candidate->Has(character); });
  if (face == font.faces.end()) {
    face = font.faces.begin();
    character = 0;
  }
  const auto [entry, isNew] = _glyphs[*face].try_emplace(character);
  Glyph& glyph = entry->second;
  if (isNew) {
    glyph = {face->get(), character, (*face)->Advance(character)};
    Place(glyph);
  }
  return glyph;
}

void GlyphAtlas::Place(Glyph& glyph) {
  const Rect bounds = glyph.face->Bounds(glyph.character);
  if (bounds.Size().x <= 0) return;
  const Vec2 texels = glm::ceil(bounds.Size() * kTexelsPerSize + 2 * kReachInTexels) + 1.f;
  TexturePatch patch{.width = ToInt(texels.x), .height = ToInt(texels.y)};
  if (!Reserve(patch)) return LogError("the glyph atlas is full");
  // From the centre of the first texel to that of the last, so that no neighbour is sampled.
  const Vec2 corner(patch.x, patch.y);
  const Vec2 textureSize(kWidth, kMostHeight);
  glyph.hasInk = true;
  glyph.cell = Rect::Around(bounds.Center(), (texels - 1.f) / kTexelsPerSize);
  glyph.uv = {(corner + 0.5f) / textureSize, (corner + texels - 0.5f) / textureSize};
  _unpainted.push_back({&glyph, patch});
}

bool GlyphAtlas::Reserve(TexturePatch& patch) {
  const int height = (patch.height + kShelfStep - 1) / kShelfStep * kShelfStep;
  Shelf& shelf = _openShelves.try_emplace(height, Shelf{.used = kWidth}).first->second;
  if (shelf.used + patch.width > kWidth) {
    if (_usedHeight + height > kMostHeight) return false;
    shelf = {.y = _usedHeight};
    _usedHeight += height;
    while (_texture.height < _usedHeight) _texture.height = std::min(_texture.height + kGrowth, kMostHeight);
  }
  patch.x = shelf.used;
  patch.y = shelf.y;
  shelf.used += patch.width;
  return true;
}

std::vector<TexturePatch> GlyphAtlas::PaintNewGlyphs() {
  std::vector<TexturePatch> patches;
  for (auto& [glyph, patch] : _unpainted) {
    const Vec2 topLeft(glyph->cell.min.x, glyph->cell.max.y);
    std::vector<Segment> outline = glyph->face->Outline(glyph->character);
    for (Segment& segment : outline) {
      for (Vec2* end : {&segment.from, &segment.to}) {
        *end = (*end - topLeft) * Vec2(kTexelsPerSize, -kTexelsPerSize) + 0.5f;
      }
    }
    patch.pixels = MakeDistanceField(outline, patch.width, patch.height, kReachInTexels);
    patches.push_back(std::move(patch));
  }
  _unpainted.clear();
  return patches;
}

}  // namespace engine
