/*
 * Keeps two sets of short Han words, one filled on construction and one taught later, both through
 * Add, which alone decides what is a word; a lookup tries the longest length first in both.
 */
#include "engine/text/lexicon.h"

#include "engine/text/common_words.h"
#include "engine/text/utf8.h"

namespace engine {
namespace {

bool IsHan(char32_t code) { return (code >= 0x3400 && code <= 0x4DBF) || (code >= 0x4E00 && code <= 0x9FFF); }

}  // namespace

Lexicon::Lexicon() {
  std::string_view rest = kCommonWords;
  // A word is taken up to the space after it, so the last one needs a space too.
  for (size_t space; (space = rest.find(' ')) != rest.npos; rest.remove_prefix(space + 1))
    Add(rest.substr(0, space), _common);
}

void Lexicon::Learn(std::string_view text) { Add(text, _words); }

void Lexicon::Add(std::string_view text, std::unordered_set<std::u32string>& words) {
  std::u32string word;
  // A fifth character is still read, so that the length check below refuses a longer text.
  while (!text.empty() && word.size() <= kLongest) {
    const char32_t code = TakeCharacter(text);
    if (!IsHan(code)) return;
    word.push_back(code);
  }
  if (text.empty() && word.size() >= kShortest && word.size() <= kLongest) words.insert(std::move(word));
}

size_t Lexicon::WordAt(std::u32string_view characters) const {
  if (Empty()) return 0;
  for (size_t length = std::min(kLongest, characters.size()); length >= kShortest; --length) {
    const std::u32string word(characters.substr(0, length));
    if (_words.contains(word) || _common.contains(word)) return length;
  }
  return 0;
}

}  // namespace engine
