#pragma once

#include <limits>
#include <string>
#include <vector>

#include "engine/text/markup.h"
#include "engine/text/text_style.h"

namespace engine {

struct Glyph;

// A text turned into glyphs, ready to be broken into lines of any length. Lengths are in sizes.
class Paragraph {
 public:
  struct Letter {
    char32_t code;
    const Glyph* glyph;
    float kerning;  // against the letter before
    std::optional<Color> color;
    bool inWord = false;  // a known word of a script without spaces goes on before it
  };
  // The letters from `first` up to `end`, without the spaces at which it was broken.
  struct Line {
    size_t first = 0;
    size_t end = 0;
    float width = 0;
  };
  struct Block {
    std::vector<Line> lines;
    Vec2 size;
    bool brokeWord = false;
  };

  // The style must name its font.
  Paragraph(std::string_view text, const TextStyle& style);

  // Lines no longer than `width`, as few as will do. Of the settings with that many lines it takes the one
  // whose lines are most even and whose breaks fall where a reader pauses, and it leaves no word alone on a
  // last line where a setting no wider gives it company.
  Block Break(float width) const;
  // Whether a line may begin at the letter.
  bool MayBreakBefore(size_t letter) const { return _breakCosts[letter] < kNever; }

  const std::vector<Letter>& Letters() const { return _letters; }
  float LinePitch() const { return _linePitch; }
  const std::string& Missing() const { return _missing; }

 private:
  static constexpr float kNever = std::numeric_limits<float>::infinity();

  void JoinKnownWords();
  // What a line beginning at the letter costs the setting, or kNever where no line may begin.
  float BreakCost(size_t letter) const;
  // Whether the letter is a word of its own between spaces.
  bool StandsAlone(size_t letter) const;
  // Whether it is a word of one letter or syllable that leans on the next: "a", 한 in 한 웨이브 and 새 in 새
  // 칸, but not a counter after what counts it, as 번 in 두 번.
  bool LeansOnNext(size_t letter) const;
  bool IsBoundNoun(size_t letter) const;

  // The lines of the letters from `first` up to `end`, which holds no hard break.
  std::vector<Line> SetLines(size_t first, size_t end, float width, bool& brokeWord) const;
  // As few lines as will do, and the cheapest of those settings, or none if a word is wider than the line.
  // With `shunBareEnd`, how bare its last line is ranks a setting before its cost.
  std::vector<Line> CheapestLines(size_t first, size_t end, float width, bool shunBareEnd) const;
  std::vector<Line> GreedyLines(size_t first, size_t end, float width, bool& brokeWord) const;
  // The line of the letters from `first` up to the break before `end`.
  Line LineOf(size_t first, size_t end) const;
  float LineCost(const Line& line, float width, bool last) const;
  // 2 for a line of one word, 1 for two Chinese characters, which are most often one word, and 0 for more.
  int Bareness(const Line& line) const;
  // The pieces that the line could be broken into: one more than the places where it could be broken.
  size_t Words(const Line& line) const;

  std::vector<Letter> _letters;
  std::vector<float> _breakCosts;  // for each letter
  std::vector<float> _pens;        // the advances and kernings of the letters before each, and of all
  float _linePitch;
  bool _wraps;
  std::string _missing;
};

}  // namespace engine
