#pragma once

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

  // Lines no longer than `width`. Where the last line of a paragraph would be bare, the paragraph is set
  // narrower if that keeps its number of lines and gives the last line company.
  Block Break(float width) const;
  // Whether a line may begin at the letter.
  bool MayBreakBefore(size_t letter) const;
  // The pieces that the line could be broken into: one more than the places where it could be broken.
  size_t Words(const Line& line) const;
  // Whether the line holds a single word: one piece, or in Chinese two characters that may be one word.
  bool IsBare(const Line& line) const;

  const std::vector<Letter>& Letters() const { return _letters; }
  float LinePitch() const { return _linePitch; }
  const std::string& Missing() const { return _missing; }

 private:
  Line TakeLine(size_t& next, float width, bool& brokeWord) const;
  // The lines from `next` up to and including the next hard break.
  std::vector<Line> TakeLines(size_t& next, float width, bool& brokeWord) const;
  std::vector<Line> TakeBalancedLines(size_t& next, float width, bool& brokeWord) const;
  void JoinKnownWords();
  // The letters of the word that ends just before `end` or begins at `first`, as far as a space.
  std::u32string WordEndingAt(size_t end) const;
  std::u32string WordStartingAt(size_t first) const;

  std::vector<Letter> _letters;
  float _linePitch;
  bool _wraps;
  std::string _missing;
};

}  // namespace engine
