#include "engine/text/paragraph.h"

#include <algorithm>
#include <span>

#include "engine/text/glyph_atlas.h"
#include "engine/text/lexicon.h"
#include "engine/text/typeface.h"

namespace engine {
namespace {

constexpr char32_t kFirstEastAsian = 0x2E80;
constexpr std::u32string_view kNeverStartsLine = U"，。、！？：；）】》」』〉〕］｝…％～·ー々〜,.!?:;)]}%”’";
constexpr std::u32string_view kNeverEndsLine = U"（【《「『〈〔［｛([{“‘+";
// "Every", "the nth", "new" and "to" belong to what follows them, as in 每射击, 第3章, 新栏位 and 来刷新,
// unless they end a known word, as 新 ends 刷新 and 来 ends 带来.
constexpr std::u32string_view kLeadsOn = U"每第新来來";
// Korean words that count or point at the word after them and keep to it, as in 한 웨이브 and 새 칸.
constexpr std::u32string_view kKoreanDeterminers[] = {U"한", U"두", U"세", U"네", U"몇", U"각",  U"매",
                                                      U"새", U"첫", U"이", U"그", U"저", U"모든"};
// Korean nouns that only stand after another word and keep to it, as in 저장할 수.
constexpr std::u32string_view kKoreanBoundNouns[] = {U"수", U"것", U"줄", U"뿐"};
// Forgives rounding when a box was sized to fit its text exactly.
constexpr float kSlack = 1e-3f;

bool IsSpace(char32_t code) { return code == ' ' || code == U'\u3000'; }
bool IsAmong(char32_t code, std::u32string_view set) { return set.find(code) != set.npos; }
bool IsDigit(char32_t code) { return code >= '0' && code <= '9'; }
bool IsLetter(char32_t code) {
  return (code >= 'A' && code <= 'Z') || (code >= 'a' && code <= 'z') || code >= 0xC0;
}
bool IsHangul(char32_t code) { return code >= 0xAC00 && code <= 0xD7A3; }
bool IsOneOf(std::u32string_view word, std::span<const std::u32string_view> words) {
  return std::ranges::find(words, word) != words.end();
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
    if (word == 0) return true;
    if (IsDigit(_letters[word - 1].code) && IsLetter(after)) return false;
    return !IsHangul(after) || !(IsOneOf(WordEndingAt(word), kKoreanDeterminers) ||
                                 IsOneOf(WordStartingAt(letter), kKoreanBoundNouns));
  }
  if (IsSpace(after) || _letters[letter].inWord) return false;
  if (IsAmong(after, kNeverStartsLine) || IsAmong(before, kNeverEndsLine)) return false;
  if (IsAmong(before, kLeadsOn) && !_letters[letter - 1].inWord) return false;
  // Nor is a number parted from its unit, as in "40金币".
  if (IsDigit(before) && IsIdeographic(after)) return false;
  return IsIdeographic(before) || IsIdeographic(after) || (before == '-' && after > '9');
}

std::u32string Paragraph::WordEndingAt(size_t end) const {
  size_t first = end;
  while (first > 0 && !IsSpace(_letters[first - 1].code) && _letters[first - 1].code != '\n') --first;
  std::u32string word;
  for (size_t i = first; i < end; ++i) word += _letters[i].code;
  return word;
}

std::u32string Paragraph::WordStartingAt(size_t first) const {
  std::u32string word;
  for (size_t i = first; i < _letters.size() && !IsSpace(_letters[i].code) && _letters[i].code != '\n'; ++i)
    word += _letters[i].code;
  return word;
}

size_t Paragraph::Words(const Line& line) const {
  size_t words = line.end > line.first ? 1 : 0;
  for (size_t i = line.first + 1; i < line.end; ++i) words += MayBreakBefore(i);
  return words;
}

bool Paragraph::IsBare(const Line& line) const {
  const size_t words = Words(line);
  if (words <= 1) return true;
  // Most Chinese words are two characters, and the lexicon knows only the game's names: a last line of two
  // characters that it cannot tell apart is most likely one word, and reads as bare as a single one.
  if (words > 2) return false;
  for (size_t i = line.first; i < line.end; ++i) {
    if (IsIdeographic(_letters[i].code) && !IsAmong(_letters[i].code, kNeverStartsLine)) return true;
  }
  return false;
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
  if (greedy.size() < 2 || !IsBare(greedy.back())) return greedy;

  // Narrows the setting a line at a time, to just under its widest line, for as long as that keeps the number
  // of lines. A setting changes only where a line stops fitting, so no narrower setting is passed over,
  // however close two lines are in width; the narrowest gives the last line the most company that it can
  // have.
  const auto widest = [](const std::vector<Line>& lines) {
    float most = 0;
    for (const Line& line : lines) most = std::max(most, line.width);
    return most;
  };
  std::vector<Line> narrowest = greedy;
  for (;;) {
    size_t from = first;
    bool broke = false;
    std::vector<Line> lines = TakeLines(from, widest(narrowest) - 2 * kSlack, broke);
    if (broke || lines.size() != greedy.size()) break;
    narrowest = std::move(lines);
  }
  return Words(narrowest.back()) > Words(greedy.back()) ? narrowest : greedy;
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
