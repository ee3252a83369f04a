/*
 * Walks a text from the front, trying at each step, if asked, to take a colour tag before it
 * decodes a character, with a stack of open colours whose top marks what is decoded.
 */
#include "engine/text/markup.h"

#include "engine/text/utf8.h"

namespace engine {
namespace {

constexpr std::string_view kOpening = "<color=";
constexpr std::string_view kClosing = "</color>";

// Takes a tag off the front of the text, if one is there.
bool TakeTag(std::string_view& text, std::vector<Color>& colors) {
  if (text.starts_with(kClosing)) {
    if (!colors.empty()) colors.pop_back();
    text.remove_prefix(kClosing.size());
    return true;
  }
  // Nothing is taken off until the whole tag has proved good, so on failure the caller reads the
  // '<' as a plain character.
  if (!text.starts_with(kOpening)) return false;
  const size_t end = text.find('>');
  if (end == std::string_view::npos) return false;
  const auto color = Color::Parse(text.substr(kOpening.size(), end - kOpening.size()));
  if (!color) return false;
  colors.push_back(*color);
  text.remove_prefix(end + 1);
  return true;
}

}  // namespace

std::vector<MarkedCharacter> ParseMarkup(std::string_view text, bool colorTags) {
  std::vector<MarkedCharacter> characters;
  characters.reserve(text.size());
  std::vector<Color> colors;
  while (!text.empty()) {
    if (colorTags && TakeTag(text, colors)) continue;
    // The bytes are a view into the caller's text, which must outlive the result.
    const char* start = text.data();
    const char32_t code = TakeCharacter(text);
    if (code == '\r') continue;
    characters.push_back(
        {code, {start, text.data()}, colors.empty() ? std::nullopt : std::optional(colors.back())});
  }
  return characters;
}

}  // namespace engine
