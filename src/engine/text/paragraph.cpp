#include "engine/text/paragraph.h"

#include <algorithm>
#include <limits>
#include <tuple>

#include "engine/text/glyph_atlas.h"
#include "engine/text/lexicon.h"
#include "engine/text/typeface.h"

namespace engine {
namespace {

constexpr char32_t kFirstEastAsian = 0x2E80;
constexpr std::u32string_view kNeverStartsLine = U"，。、！？：；）】》」』〉〕］｝…％～·ー々〜,.!?:;)]}%”’";
constexpr std::u32string_view kNeverEndsLine = U"（【《「『〈〔［｛([{“‘+";
constexpr std::u32string_view kStops = U"。！？.!?";
constexpr std::u32string_view kPercent = U"%％";
// "Every", "the nth", "new" and "to" belong to what follows them, as in 每射击, 第3章, 新栏位 and 来刷新,
// unless they end a known word, as 新 ends 刷新 and 来 ends 带来.
constexpr std::u32string_view kLeadsOn = U"每第新来來";
// The closed classes of Chinese grammar whose words lean on a neighbour: the one-character adverbs of degree,
// scope and time, which lean on the verb or adjective after them (奖励也很丰厚), and the structural, aspect
// and modal particles, which lean on the word before them.
constexpr std::u32string_view kAdverbs = U"也很都就还還再又才更最太只已将將";
constexpr std::u32string_view kParticles = U"的了着著过過们們吗嗎呢吧";
// Forgives rounding when a box was sized to fit its text exactly.
constexpr float kSlack = 1e-3f;
// More than a kerning can take back from a line.
constexpr float kMostKerning = 1;

// A setting costs the square of each line's room to spare, in sizes, which makes its lines as even as they
// can be, and the cost of each break, which moves a break off the middle of two lines by the square root of
// half of it: a word parted from the one that it leans on moves the break two characters, and the end of a
// sentence draws it as far.
constexpr float kAtStop = -8;       // after a sentence, but not after the point of a number, as in "4."
constexpr float kAtPause = 0;       // after a comma, or before an opening mark or a sign
constexpr float kBetweenWords = 1;  // at a space, or between two known words
constexpr float kBesideWord = 3;    // between a known word and a character that no known word claims
constexpr float kAfterHyphen = 4;
constexpr float kInsidePhrase = 6;  // inside a name, or between two characters that no known word claims
constexpr float kLeaning = 10;
// Between a word and the number that completes it, as 射击 and 5发 in 每射击5发: enough to move the break
// past a short count.
constexpr float kBeforeCount = 3;
// A Chinese character alone on a line but for its punctuation reads as unfinished.
constexpr float kLoneCharacter = 30;

// Korean nouns of one syllable that stand only after the word that they complete, as in 저장할 수, 정비할 때,
// 클리어 시 and 공구함 옆: the dependent nouns of Korean grammar, and those of time and place that behave as
// they do.
constexpr std::u32string_view kBoundNouns = U"수것줄뿐적듯데때중시뒤옆위밑속";
// A Korean word that ends on the consonant ㄴ most often describes the noun after it, as 모든 and 강한 do,
// unless it ends on the topic's particle, 은 or 는.
constexpr int kHangulFinals = 28;
constexpr int kFinalN = 4;
constexpr std::u32string_view kTopicParticles = U"은는";
constexpr float kAfterDescribing = 3;

bool IsSpace(char32_t code) { return code == ' ' || code == U'\u3000'; }
bool IsAmong(char32_t code, std::u32string_view set) { return set.find(code) != set.npos; }
bool IsDigit(char32_t code) { return code >= '0' && code <= '9'; }
bool IsLetter(char32_t code) {
  return (code >= 'A' && code <= 'Z') || (code >= 'a' && code <= 'z') || code >= 0xC0;
}
// Latin capitals, with those of Vietnamese.
bool IsCapital(char32_t code) {
  return (code >= 'A' && code <= 'Z') || (code >= 0xC0 && code <= 0xDE && code != 0xD7) || code == 0x110 ||
         (code >= 0x1EA0 && code <= 0x1EF8 && code % 2 == 0);
}
bool IsHangul(char32_t code) { return code >= 0xAC00 && code <= 0xD7A3; }
// A Chinese or Korean character, or a Latin letter or digit, is no mark: that is most of a text, and soon
// known.
bool IsMarkOf(char32_t code, std::u32string_view marks) {
  const bool plain = (code >= 0x4E00 && code <= 0x9FFF) || IsHangul(code) || (code >= 'a' && code <= 'z') ||
                     (code >= 'A' && code <= 'Z') || IsDigit(code);
  return !plain && IsAmong(code, marks);
}
bool IsClosing(char32_t code) { return IsMarkOf(code, kNeverStartsLine); }
bool IsOpening(char32_t code) { return IsMarkOf(code, kNeverEndsLine); }
bool IsPunctuation(char32_t code) { return IsClosing(code) || IsOpening(code); }

// Korean is left out: it is written with spaces and reads best broken at them.
bool IsIdeographic(char32_t code) {
  return (code >= kFirstEastAsian && code <= 0x9FFF) || (code >= 0xF900 && code <= 0xFFEF);
}

bool EndsDescribing(char32_t syllable) {
  return IsHangul(syllable) && static_cast<int>(syllable - 0xAC00) % kHangulFinals == kFinalN &&
         !IsAmong(syllable, kTopicParticles);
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
  _breakCosts.assign(_letters.size(), kNever);
  for (size_t i = 1; i < _letters.size(); ++i) _breakCosts[i] = BreakCost(i);
  _pens.reserve(_letters.size() + 1);
  _pens.push_back(0);
  for (const Letter& letter : _letters)
    _pens.push_back(_pens.back() + letter.glyph->advance + letter.kerning);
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

float Paragraph::BreakCost(size_t letter) const {
  const char32_t before = _letters[letter - 1].code;
  const char32_t after = _letters[letter].code;

  if (IsSpace(before)) {
    size_t word = letter - 1;
    while (word > 0 && IsSpace(_letters[word - 1].code)) --word;
    if (word == 0) return kBetweenWords;
    const char32_t last = _letters[word - 1].code;
    // A number keeps to the word after it, as in "40 coins".
    if (IsDigit(last) && IsLetter(after)) return kNever;
    if (IsHangul(after) && ((IsHangul(last) && LeansOnNext(word - 1)) || IsBoundNoun(letter))) return kNever;
    const bool numbered = word > 1 && IsDigit(_letters[word - 2].code);
    if (IsAmong(last, kStops) && !numbered) return kAtStop;
    if (IsClosing(last) || IsOpening(after)) return kAtPause;
    if (LeansOnNext(word - 1)) return kBetweenWords + kLeaning;
    if (EndsDescribing(last)) return kAfterDescribing;
    // The words of a name go on together, as in "Big Bessie".
    size_t start = word - 1;
    while (start > 0 && !IsSpace(_letters[start - 1].code) && _letters[start - 1].code != '\n') --start;
    return IsCapital(_letters[start].code) && IsCapital(after) ? kInsidePhrase : kBetweenWords;
  }
  if (IsSpace(after) || _letters[letter].inWord) return kNever;
  if (IsClosing(after) || IsOpening(before)) return kNever;
  if (IsAmong(before, kLeadsOn) && !_letters[letter - 1].inWord) return kNever;
  // Nor is a number parted from its unit, as in "40金币".
  if (IsDigit(before) && IsIdeographic(after)) return kNever;
  if (!IsIdeographic(before) && !IsIdeographic(after))
    return before == '-' && after > '9' ? kAfterHyphen : kNever;

  if (IsAmong(before, kStops)) return kAtStop;
  // A number and the character after it that says what it counts, as 5发 and 30%, make a word, whose percent
  // sign is no pause; and the number leans on the word before it.
  const bool afterCount = letter > 1 && IsDigit(_letters[letter - 2].code);
  if ((IsClosing(before) && !(afterCount && IsAmong(before, kPercent))) || IsOpening(after)) return kAtPause;
  const bool count = IsDigit(after);
  // A character that leans on one neighbour is still a word of its own on its other side.
  const bool endsWord = _letters[letter - 1].inWord;
  const bool startsWord = letter + 1 < _letters.size() && _letters[letter + 1].inWord;
  const bool adverb = IsAmong(before, kAdverbs) && !endsWord;
  const bool particle = IsAmong(after, kParticles) && !startsWord;
  const bool wordEnds = endsWord || afterCount || !IsIdeographic(before) || IsAmong(before, kParticles);
  const bool wordBegins = startsWord || !IsIdeographic(after) || IsAmong(after, kAdverbs);
  const float cost =
      wordEnds && wordBegins ? kBetweenWords : (wordEnds || wordBegins ? kBesideWord : kInsidePhrase);
  return cost + (adverb || particle ? kLeaning : 0) + (count ? kBeforeCount : 0);
}

bool Paragraph::StandsAlone(size_t letter) const {
  const auto isGap = [&](size_t i) { return IsSpace(_letters[i].code) || _letters[i].code == '\n'; };
  return !isGap(letter) && (letter == 0 || isGap(letter - 1)) &&
         (letter + 1 == _letters.size() || isGap(letter + 1));
}

bool Paragraph::LeansOnNext(size_t letter) const {
  const char32_t code = _letters[letter].code;
  if (!IsLetter(code) || !StandsAlone(letter) || IsBoundNoun(letter)) return false;
  if (!IsHangul(code) || letter == 0) return true;
  // What follows a number, or a word that counts, is what is counted: 번 in 두 번 and 3 회.
  size_t previous = letter - 1;
  while (previous > 0 && IsSpace(_letters[previous].code)) --previous;
  if (IsSpace(_letters[previous].code)) return true;
  return !IsDigit(_letters[previous].code) && !(IsHangul(_letters[previous].code) && LeansOnNext(previous));
}

bool Paragraph::IsBoundNoun(size_t letter) const {
  return IsAmong(_letters[letter].code, kBoundNouns) && StandsAlone(letter);
}

size_t Paragraph::Words(const Line& line) const {
  size_t words = line.end > line.first ? 1 : 0;
  for (size_t i = line.first + 1; i < line.end; ++i) words += MayBreakBefore(i);
  return words;
}

Paragraph::Block Paragraph::Break(float width) const {
  Block block;
  for (size_t first = 0; first < _letters.size();) {
    size_t end = first;
    while (end < _letters.size() && _letters[end].code != '\n') ++end;
    for (const Line& line : SetLines(first, end, width, block.brokeWord)) {
      block.lines.push_back(line);
      block.size = {std::max(block.size.x, line.width), 1 + (block.lines.size() - 1) * _linePitch};
    }
    first = end + 1;
  }
  return block;
}

std::vector<Paragraph::Line> Paragraph::SetLines(size_t first, size_t end, float width,
                                                 bool& brokeWord) const {
  const Line whole = LineOf(first, end);
  if (!_wraps || whole.width <= width + kSlack) return {whole};
  std::vector<Line> lines = CheapestLines(first, end, width, false);
  if (lines.empty()) return GreedyLines(first, end, width, brokeWord);
  // A bare last line takes company from the lines above where a setting no wider keeps their number.
  if (Bareness(lines.back()) == 0) return lines;
  float widest = 0;
  for (const Line& line : lines) widest = std::max(widest, line.width);
  std::vector<Line> narrower = CheapestLines(first, end, widest, true);
  return !narrower.empty() && Bareness(narrower.back()) < Bareness(lines.back()) ? narrower : lines;
}

// Finds, for each place where a line may begin, from the front, the fewest and then the cheapest lines that
// lead up to it: whatever follows, that is the best way to reach it.
std::vector<Paragraph::Line> Paragraph::CheapestLines(size_t first, size_t end, float width,
                                                      bool shunBareEnd) const {
  std::vector<size_t> starts{first};
  bool ink = false;
  for (size_t i = first + 1; i < end; ++i) {
    ink = ink || !IsSpace(_letters[i - 1].code);
    if (ink && !IsSpace(_letters[i].code) && MayBreakBefore(i)) starts.push_back(i);
  }
  struct Setting {
    size_t lines = std::numeric_limits<size_t>::max();
    int bareness = 0;
    float cost = 0;
    size_t previous = 0;
    bool operator<(const Setting& other) const {
      return std::tie(lines, bareness, cost) < std::tie(other.lines, other.bareness, other.cost);
    }
  };
  std::vector<Setting> cheapest(starts.size() + 1);
  cheapest[0].lines = 0;
  for (size_t next = 1; next <= starts.size(); ++next) {
    const bool last = next == starts.size();
    const size_t stop = last ? end : starts[next];
    for (size_t start = next; start-- > 0;) {
      const Line line = LineOf(starts[start], stop);
      if (line.width > width + kMostKerning) break;
      if (line.width > width + kSlack || cheapest[start].lines == std::numeric_limits<size_t>::max())
        continue;
      const Setting setting{
          cheapest[start].lines + 1, last && shunBareEnd ? Bareness(line) : 0,
          cheapest[start].cost + LineCost(line, width, last) + (last ? 0 : _breakCosts[stop]), start};
      cheapest[next] = std::min(cheapest[next], setting);
    }
  }
  if (cheapest.back().lines == std::numeric_limits<size_t>::max()) return {};
  std::vector<Line> lines(cheapest.back().lines);
  for (size_t next = starts.size(), i = lines.size(); i-- > 0; next = cheapest[next].previous)
    lines[i] = LineOf(starts[cheapest[next].previous], next == starts.size() ? end : starts[next]);
  return lines;
}

Paragraph::Line Paragraph::LineOf(size_t first, size_t end) const {
  while (end > first && IsSpace(_letters[end - 1].code)) --end;
  if (end == first) return {first, first, 0};
  return {first, end, _pens[end] - _pens[first] - _letters[first].kerning};
}

float Paragraph::LineCost(const Line& line, float width, bool last) const {
  const float room = width - line.width;
  const float cost = room * room;
  // A lone character has at most a mark on either side, and maybe a space after it.
  constexpr size_t kLongestLone = 4;
  if (last || line.end - line.first > kLongestLone) return cost;
  int characters = 0;
  bool ideographic = false;
  for (size_t i = line.first; i < line.end && characters < 2; ++i) {
    const char32_t code = _letters[i].code;
    characters += !IsSpace(code) && !IsPunctuation(code);
    ideographic = ideographic || (IsIdeographic(code) && !IsPunctuation(code));
  }
  return characters == 1 && ideographic ? cost + kLoneCharacter : cost;
}

int Paragraph::Bareness(const Line& line) const {
  const size_t words = Words(line);
  if (words <= 1) return 2;
  if (words > 2) return 0;
  // Most Chinese words are two characters, and the lexicon knows only the game's names: a line of two
  // characters that it cannot tell apart is most likely one word.
  for (size_t i = line.first; i < line.end; ++i) {
    if (IsIdeographic(_letters[i].code) && !IsClosing(_letters[i].code)) return 1;
  }
  return 0;
}

std::vector<Paragraph::Line> Paragraph::GreedyLines(size_t first, size_t end, float width,
                                                    bool& brokeWord) const {
  std::vector<Line> lines;
  size_t next = first;
  do {
    Line line{next, next};
    Line atLastBreak;
    size_t afterLastBreak = 0;
    float pen = 0;
    for (; next < end; ++next) {
      const Letter& letter = _letters[next];
      pen += letter.glyph->advance + (next > line.first ? letter.kerning : 0);
      if (IsSpace(letter.code)) continue;
      const bool hasInk = line.end > line.first;
      if (hasInk && MayBreakBefore(next)) {
        atLastBreak = line;
        afterLastBreak = next;
      }
      if (hasInk && pen > width + kSlack) {
        if (afterLastBreak == 0) {
          brokeWord = true;
        } else {
          next = afterLastBreak;
          line = atLastBreak;
        }
        break;
      }
      line.end = next + 1;
      line.width = pen;
    }
    lines.push_back(line);
  } while (next < end);
  return lines;
}

}  // namespace engine
