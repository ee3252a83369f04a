#include "engine/text/lexicon.h"

#include "engine/text/utf8.h"

namespace engine {
namespace {

bool IsHan(char32_t code) { return (code >= 0x3400 && code <= 0x4DBF) || (code >= 0x4E00 && code <= 0x9FFF); }

}  // namespace

void Lexicon::Learn(std::string_view text) {
  std::u32string word;
  while (!text.empty() && word.size() <= kLongest) {
    const char32_t code = TakeCharacter(text);
    if (!IsHan(code)) return;
    word.push_back(code);
  }
  if (text.empty() && word.size() >= kShortest && word.size() <= kLongest) _words.insert(std::move(word));
}

size_t Lexicon::WordAt(std::u32string_view characters) const {
  if (_words.empty()) return 0;
  for (size_t length = std::min(kLongest, characters.size()); length >= kShortest; --length) {
    if (_words.contains(std::u32string(characters.substr(0, length)))) return length;
  }
  return 0;
}

}  // namespace engine
