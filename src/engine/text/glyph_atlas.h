#pragma once

#include <map>
#include <unordered_map>
#include <vector>

#include "engine/render/texture.h"
#include "engine/text/font.h"

namespace engine {

// A character of a typeface. Lengths are in sizes, from the pen on the middle of the line.
struct Glyph {
  const Typeface* face = nullptr;
  char32_t character = 0;
  float advance = 0;
  bool hasInk = false;
  Rect cell;  // the shape and the whole reach of its distance field
  Rect uv;
};

// The one texture that holds the distance field of every glyph used so far, at one size for all sizes. A
// glyph gets its place when it is first laid out and its texels when text is next drawn. The texture grows
// taller as it fills, and a glyph keeps its texture coordinates.
class GlyphAtlas {
 public:
  static constexpr float kTexelsPerSize = 48;
  static constexpr float kReachInTexels = 9;
  // How far from a glyph's edge its distance is known, in sizes.
  static constexpr float kReach = kReachInTexels / kTexelsPerSize;

  GlyphAtlas();

  // From the first of the font's faces that has the character, else the first face's "missing" sign.
  const Glyph& Find(const Font& font, char32_t character);
  const Texture& GetTexture() const { return _texture; }

 private:
  struct Shelf {
    int y = 0;
    int used = 0;
  };
  struct Unpainted {
    const Glyph* glyph;
    TexturePatch patch;
  };

  void Place(Glyph& glyph);
  bool Reserve(TexturePatch& patch);
  std::vector<TexturePatch> PaintNewGlyphs();

  Texture _texture;
  std::unordered_map<AssetPtr<Typeface>, std::unordered_map<char32_t, Glyph>> _glyphs;
  std::map<int, Shelf> _openShelves;  // by height
  int _usedHeight = 0;
  std::vector<Unpainted> _unpainted;
};

}  // namespace engine
