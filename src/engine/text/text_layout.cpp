/*
 * Sets a text in a box and turns the result into quads. The constructor breaks a Paragraph into
 * lines, shrinks the type where allowed, and keeps a pen position for each glyph with ink, from
 * which AddTo and InkBoxes work later. Paragraphs and glyphs measure in sizes, so lengths are
 * divided by the font size on the way in and multiplied by it on the way out.
 */
#include "engine/text/text_layout.h"

#include "engine/text/glyph_atlas.h"
#include "engine/text/paragraph.h"

namespace engine {
namespace {

constexpr float kShrinkStep = 0.95f;
constexpr float kOverflowTolerance = 0.5f;
// The rest of a distance field's reach is needed to smooth the edge.
constexpr float kMostSwell = 0.82f;

TextStyle WithFont(TextStyle style) {
  if (!style.font) style.font = Font::Default();
  style.size = std::max(style.size, 1.f);
  return style;
}

// A broken word counts as not fitting, so the type shrinks further before a word is left split.
bool Fits(const Paragraph::Block& block, float fontSize, Vec2 room) {
  const Vec2 excess = block.size * fontSize - room;
  return !block.brokeWord && excess.x <= kOverflowTolerance && excess.y <= kOverflowTolerance;
}

// How much of the spare room lies before the text: none, half or all.
template <class Alignment>
float ShareBefore(Alignment alignment) {
  return static_cast<int>(alignment) / 2.f;
}

}  // namespace

Vec2 TextLayout::Measure(std::string_view text, const TextStyle& style, float width) {
  const TextStyle full = WithFont(style);
  return Paragraph(text, full).Break(width / full.size).size * full.size;
}

const Texture& TextLayout::GlyphTexture() { return Service<GlyphAtlas>().GetTexture(); }

TextLayout::TextLayout(std::string_view text, const TextStyle& style, const Rect& box)
    : _style(WithFont(style)), _fontSize(_style.size) {
  const Paragraph paragraph(text, _style);
  const Vec2 room = box.Size();
  Paragraph::Block block = paragraph.Break(room.x / _fontSize);
  // One paragraph serves every size, as only its breaks change. From 20 with a least size of 18.5
  // this tries 19, then 18.5, since 18.05 would be too small.
  while (style.minSize > 0 && _fontSize > style.minSize && !Fits(block, _fontSize, room)) {
    _fontSize = std::max(_fontSize * kShrinkStep, style.minSize);
    block = paragraph.Break(room.x / _fontSize);
  }
  _size = block.size * _fontSize;
  _lineCount = static_cast<int>(block.lines.size());
  _overflows = !block.lines.empty() && !Fits(block, _fontSize, room);
  _missing = paragraph.Missing();

  _glyphs.reserve(paragraph.Letters().size());
  // The pen runs along the middle of a line, hence the half size. With half the spare room above,
  // two lines of size 20 and pitch 1.2 take 44 of a box 100 high, so the first pen lies 28 + 10
  // below the top.
  Vec2 pen(0, box.max.y - (room.y - _size.y) * ShareBefore(style.verticalAlign) - _fontSize / 2);
  for (const Paragraph::Line& line : block.lines) {
    pen.x = box.min.x + (room.x - line.width * _fontSize) * ShareBefore(style.align);
    for (size_t i = line.first; i < line.end; ++i) {
      const Paragraph::Letter& letter = paragraph.Letters()[i];
      // The line's width leaves out its first letter's kerning, so the pen must too, or the
      // alignment would be off.
      if (i > line.first) pen.x += letter.kerning * _fontSize;
      if (letter.glyph->hasInk) _glyphs.push_back({letter.glyph, pen, letter.color});
      pen.x += letter.glyph->advance * _fontSize;
    }
    pen.y -= paragraph.LinePitch() * _fontSize;
  }
}

void TextLayout::AddTo(Mesh& mesh, Color color, const Material& material) const {
  // This also stops a default-built layout, whose style may name no font, before the dereference
  // below.
  if (_glyphs.empty()) return;
  const Font& font = *_style.font;
  const float outline =
      material.outlineWidth.value_or(_style.outlineWidth.value_or(font.outline.At(_fontSize)));
  const float drop = _style.drop.value_or(outline > 0 ? font.drop.At(_fontSize) : 0);
  Color ink = material.outlineColor.value_or(_style.outlineColor.value_or(font.outlineColor));
  ink.a *= color.a;
  if (drop != 0) {
    for (const PlacedGlyph& placed : _glyphs) AddGlyph(mesh, placed, ink, outline, drop);
  }
  if (outline > 0) {
    for (const PlacedGlyph& placed : _glyphs) AddGlyph(mesh, placed, ink, outline, 0);
  }
  for (const PlacedGlyph& placed : _glyphs) {
    AddGlyph(mesh, placed, placed.color ? placed.color->WithAlpha(placed.color->a * color.a) : color, 0, 0);
  }
}

std::vector<Rect> TextLayout::InkBoxes() const {
  std::vector<Rect> boxes;
  boxes.reserve(_glyphs.size());
  for (const PlacedGlyph& placed : _glyphs) {
    const Rect& cell = placed.glyph->cell;
    boxes.push_back({placed.pen + (cell.min + GlyphAtlas::kReach) * _fontSize,
                     placed.pen + (cell.max - GlyphAtlas::kReach) * _fontSize});
  }
  return boxes;
}

void TextLayout::AddGlyph(Mesh& mesh, const PlacedGlyph& placed, Color color, float outline,
                          float drop) const {
  const Rect& cell = placed.glyph->cell;
  const Vec2 pen = placed.pen - Vec2(0, drop);
  // The swell is a share of the field's reach: at size 32 the reach is 6, so an outline of 3 gives
  // 0.5, and one above 4.92 is capped.
  mesh.AddQuad({pen + cell.min * _fontSize, pen + cell.max * _fontSize}, placed.glyph->uv, color,
               std::min(outline / (_fontSize * GlyphAtlas::kReach), kMostSwell));
}

}  // namespace engine
