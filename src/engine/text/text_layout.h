#pragma once

#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/text/text_style.h"

namespace engine {

struct Glyph;
struct Texture;

// A UTF-8 text set in a box: broken into lines, aligned and, if its style allows, shrunk to fit. Lines break
// at spaces, after hyphens and between Chinese characters, and inside a word only when it is too long for a
// line. Laying out draws nothing.
class TextLayout {
 public:
  static constexpr float kUnbounded = std::numeric_limits<float>::infinity();

  // The size that a text takes at its style's full size, in lines no longer than `width`.
  static Vec2 Measure(std::string_view text, const TextStyle& style, float width = kUnbounded);
  // What every text's mesh is drawn with.
  static const Texture& GlyphTexture();

  TextLayout() = default;
  TextLayout(std::string_view text, const TextStyle& style, const Rect& box);

  // Adds a quad for each glyph of the drop, then of the outline, then of the letters. `color` is that of the
  // letters outside colour tags, and its alpha fades all. The material may replace the outline.
  void AddTo(Mesh& mesh, Color color = {}, const Material& material = {}) const;

  Vec2 Size() const { return _size; }
  // The size of type that was used.
  float FontSize() const { return _fontSize; }
  int LineCount() const { return _lineCount; }
  // Whether it is wider or taller than its box, or had to break a word.
  bool Overflows() const { return _overflows; }
  // The characters that no face of the font has, as UTF-8.
  const std::string& MissingGlyphs() const { return _missing; }
  // The box of each letter's shape, in the space of the box that it was set in, without outline or drop.
  std::vector<Rect> InkBoxes() const;

 private:
  struct PlacedGlyph {
    const Glyph* glyph;
    Vec2 pen;
    std::optional<Color> color;
  };

  void AddGlyph(Mesh& mesh, const PlacedGlyph& placed, Color color, float outline, float drop) const;

  TextStyle _style;
  std::vector<PlacedGlyph> _glyphs;
  Vec2 _size;
  float _fontSize = 0;
  int _lineCount = 0;
  bool _overflows = false;
  std::string _missing;
};

}  // namespace engine
