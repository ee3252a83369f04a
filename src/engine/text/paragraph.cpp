#include "engine/text/paragraph.h"

#include "engine/text/glyph_atlas.h"
#include "engine/text/typeface.h"

namespace engine {
namespace {

constexpr char32_t kFirstEastAsian = 0x2E80;
constexpr std::u32string_view kNeverStartsLine = U"，。、！？：；）】》」』…％～·,.!?:;)]%”’";
constexpr std::u32string_view kNeverEndsLine = U"（【《「『([“‘+";
// Forgives rounding when a box was sized to fit its text exactly.
constexpr float kSlack = 1e-3f;

bool IsSpace(char32_t code) { return code == ' ' || code == U'\u3000'; }
bool IsAmong(char32_t code, std::u32string_view set) { return set.find(code) != set.npos; }

// Korean is left out: it is written with spaces and reads best broken at them.
bool IsIdeographic(char32_t code) {
  return (code >= kFirstEastAsian && code <= 0x9FFF) || (code >= 0xF900 && code <= 0xFFEF);
}

bool MayBreakBetween(char32_t before, char32_t after) {
  if (IsSpace(before)) return true;
  if (IsAmong(after, kNeverStartsLine) || IsAmong(before, kNeverEndsLine)) return false;
  return IsIdeographic(before) || IsIdeographic(after) || (before == '-' && after > '9');
}

}  // namespace

Paragraph::Paragraph(std::string_view text, const TextStyle& style)
    : _linePitch(style.font->lineHeight * style.lineSpacing), _wraps(style.wrap) {
  GlyphAtlas& atlas = Service<GlyphAtlas>();
  _letters.reserve(text.size());
  const Glyph* previous = nullptr;
  for (const MarkedCharacter& character : ParseMarkup(text, style.colorTags)) {
    const Glyph& glyph = atlas.Find(*style.font, std::max(character.code, U' '));
    if (glyph.character == 0 && _missing.find(character.bytes) == _missing.npos) _missing += character.bytes;
    const bool kerns = previous && previous->face == glyph.face && glyph.character < kFirstEastAsian;
    const float kerning = kerns ? glyph.face->Kerning(previous->character, glyph.character) : 0;
    _letters.push_back({character.code, &glyph, kerning, character.color});
    previous = &glyph;
  }
}

Paragraph::Block Paragraph::Break(float width) const {
  Block block;
  for (size_t next = 0; next < _letters.size();) {
    block.lines.push_back(TakeLine(next, width, block.brokeWord));
    block.size = {std::max(block.size.x, block.lines.back().width),
                  1 + (block.lines.size() - 1) * _linePitch};
  }
  return block;
}

Paragraph::Line Paragraph::TakeLine(size_t& next, float width, bool& brokeWord) const {
  Line line{next, next};
  Line atLastBreak;
  size_t afterLastBreak = 0;
  float pen = 0;
  while (next < _letters.size()) {
    const Letter& letter = _letters[next];
    if (letter.code == '\n') {
      ++next;
      break;
    }
    pen += letter.glyph->advance + (next > line.first ? letter.kerning : 0);
    if (IsSpace(letter.code)) {
      ++next;
      continue;
    }
    const bool hasInk = line.end > line.first;
    if (hasInk && MayBreakBetween(_letters[next - 1].code, letter.code)) {
      atLastBreak = line;
      afterLastBreak = next;
    }
    if (_wraps && hasInk && pen > width + kSlack) {
      if (afterLastBreak == 0) {
        brokeWord = true;
        return line;
      }
      next = afterLastBreak;
      return atLastBreak;
    }
    line.end = ++next;
    line.width = pen;
  }
  return line;
}

}  // namespace engine
