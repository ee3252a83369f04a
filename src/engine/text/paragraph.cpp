#include "engine/text/paragraph.h"

#include "engine/text/glyph_atlas.h"
#include "engine/text/lexicon.h"
#include "engine/text/typeface.h"

namespace engine {
namespace {

constexpr char32_t kFirstEastAsian = 0x2E80;
constexpr std::u32string_view kNeverStartsLine = U"，。、！？：；）】》」』〉〕］｝…％～·ー々〜,.!?:;)]}%”’";
constexpr std::u32string_view kNeverEndsLine = U"（【《「『〈〔［｛([{“‘+";
// Forgives rounding when a box was sized to fit its text exactly.
constexpr float kSlack = 1e-3f;
// How closely a balanced paragraph's width is sought, in sizes.
constexpr float kBalanceStep = 0.02f;

bool IsSpace(char32_t code) { return code == ' ' || code == U'\u3000'; }
bool IsAmong(char32_t code, std::u32string_view set) { return set.find(code) != set.npos; }
bool IsDigit(char32_t code) { return code >= '0' && code <= '9'; }
bool IsLetter(char32_t code) {
  return (code >= 'A' && code <= 'Z') || (code >= 'a' && code <= 'z') || code >= 0xC0;
}

// Korean is left out: it is written with spaces and reads best broken at them.
bool IsIdeographic(char32_t code) {
  return (code >= kFirstEastAsian && code <= 0x9FFF) || (code >= 0xF900 && code <= 0xFFEF);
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
  JoinKnownWords();
}

// Reads the text as a run of the longest known words, from the front, the way a reader would.
void Paragraph::JoinKnownWords() {
  const Lexicon* lexicon = FindService<Lexicon>();
  if (!lexicon || lexicon->Empty()) return;
  std::u32string ahead;
  for (size_t i = 0; i < _letters.size();) {
    ahead.clear();
    for (size_t j = i; j < _letters.size() && ahead.size() < Lexicon::kLongest; ++j)
      ahead += _letters[j].code;
    const size_t length = lexicon->WordAt(ahead);
    for (size_t j = i + 1; j < i + length; ++j) _letters[j].inWord = true;
    i += std::max<size_t>(length, 1);
  }
}

bool Paragraph::MayBreakBefore(size_t letter) const {
  const char32_t before = _letters[letter - 1].code;
  const char32_t after = _letters[letter].code;
  if (IsSpace(before)) {
    // A number keeps to the word after it, as in "40 coins".
    size_t word = letter - 1;
    while (word > 0 && IsSpace(_letters[word - 1].code)) --word;
    return word == 0 || !IsDigit(_letters[word - 1].code) || !IsLetter(after);
  }
  if (IsSpace(after) || _letters[letter].inWord) return false;
  if (IsAmong(after, kNeverStartsLine) || IsAmong(before, kNeverEndsLine)) return false;
  // Nor is a number parted from its unit, as in "40金币".
  if (IsDigit(before) && IsIdeographic(after)) return false;
  return IsIdeographic(before) || IsIdeographic(after) || (before == '-' && after > '9');
}

bool Paragraph::IsLone(const Line& line) const {
  for (size_t i = line.first + 1; i < line.end; ++i) {
    if (MayBreakBefore(i)) return false;
  }
  return true;
}

Paragraph::Block Paragraph::Break(float width) const {
  Block block;
  for (size_t next = 0; next < _letters.size();) {
    for (const Line& line : TakeBalancedLines(next, width, block.brokeWord)) {
      block.lines.push_back(line);
      block.size = {std::max(block.size.x, line.width), 1 + (block.lines.size() - 1) * _linePitch};
    }
  }
  return block;
}

std::vector<Paragraph::Line> Paragraph::TakeBalancedLines(size_t& next, float width, bool& brokeWord) const {
  const size_t first = next;
  bool greedyBrokeWord = false;
  std::vector<Line> greedy = TakeLines(next, width, greedyBrokeWord);
  brokeWord = brokeWord || greedyBrokeWord;
  if (greedy.size() < 2 || !IsLone(greedy.back())) return greedy;

  // The narrowest width that keeps the number of lines, found by halving.
  const auto keepsLines = [&](float narrower, std::vector<Line>& lines) {
    size_t from = first;
    bool broke = false;
    lines = TakeLines(from, narrower, broke);
    return lines.size() == greedy.size() && !broke;
  };
  std::vector<Line> lines;
  float wide = 0;
  for (const Line& line : greedy) wide = std::max(wide, line.width);
  float narrow = wide / static_cast<float>(greedy.size());
  while (wide - narrow > kBalanceStep) {
    const float middle = (wide + narrow) / 2;
    (keepsLines(middle, lines) ? wide : narrow) = middle;
  }
  if (keepsLines(wide, lines) && !IsLone(lines.back())) return lines;
  return greedy;
}

std::vector<Paragraph::Line> Paragraph::TakeLines(size_t& next, float width, bool& brokeWord) const {
  std::vector<Line> lines;
  do {
    lines.push_back(TakeLine(next, width, brokeWord));
  } while (next < _letters.size() && _letters[next - 1].code != '\n');
  return lines;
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
    if (hasInk && MayBreakBefore(next)) {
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
