#pragma once

#include <string>
#include <string_view>
#include <unordered_set>

namespace engine {

// The words of scripts written without spaces that a line must not split, reached as Service<Lexicon>(). It
// knows the everyday words of the game's Chinese texts from the start, and the game teaches it the short
// names of its own texts: what has an entry of its own in the texts, such as the name of a coin, is one word
// wherever it is quoted.
class Lexicon {
 public:
  Lexicon();

  static constexpr size_t kShortest = 2;
  static constexpr size_t kLongest = 4;

  // Takes a UTF-8 text that is wholly ideographic and kShortest to kLongest characters long; ignores others.
  void Learn(std::string_view text);
  // Forgets what it was taught, but not the everyday words.
  void Forget() { _words.clear(); }
  bool Empty() const { return _words.empty() && _common.empty(); }
  // The length of the longest word at the start of the characters, or 0.
  size_t WordAt(std::u32string_view characters) const;

 private:
  static void Add(std::string_view text, std::unordered_set<std::u32string>& words);

  std::unordered_set<std::u32string> _common;
  std::unordered_set<std::u32string> _words;
};

}  // namespace engine
