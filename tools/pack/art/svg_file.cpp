/*
 * Loads an SVG file, indexes its elements by id, and holds small helpers for reading and printing
 * XML. SvgFile keeps the raw text beside the parsed tree, because the parser reports offsets into
 * it, and PlaceAt turns those into line numbers by counting the newlines before them.
 */
#include "pack/art/svg_file.h"

#include <algorithm>
#include <iterator>
#include <sstream>

#include "pack/error.h"

namespace pack {

SvgFile::SvgFile(const fs::path& file) : _name(DisplayName(file)), _text(ReadFile(file)) {
  const pugi::xml_parse_result result = _document.load_buffer(_text.data(), _text.size());
  if (!result) throw Error(PlaceAt(result.offset), "{}", result.description());
  for (const pugi::xpath_node& match : _document.select_nodes("//*[@id]")) {
    const std::string id = match.node().attribute("id").value();
    // An id may appear once in the whole file, at whatever depth. The error points to the later of
    // the two elements.
    if (!_ids.emplace(id, match.node()).second)
      throw Error(PlaceOf(match.node()), "the id '{}' is given twice", id);
  }
}

std::string SvgFile::PlaceAt(std::ptrdiff_t offset) const {
  return fmt::format("{}:{}", _name, 1 + std::ranges::count(std::string_view(_text).substr(0, offset), '\n'));
}

bool IsDefinition(pugi::xml_node element) {
  return IsOneOf(element.name(), {"defs", "ramp", "style", "title", "desc", "metadata", "symbol", "clipPath",
                                  "mask", "filter", "pattern", "linearGradient", "radialGradient"});
}

bool IsShape(pugi::xml_node element) {
  return IsOneOf(element.name(), {"path", "rect", "circle", "ellipse", "polygon"});
}

bool IsOneOf(std::string_view text, std::initializer_list<std::string_view> choices) {
  return std::ranges::find(choices, text) != choices.end();
}

std::vector<std::string> Words(std::string_view text) {
  // Reading by stream skips runs of white space, so no word is empty, and blank text gives an
  // empty list.
  std::istringstream stream{std::string(text)};
  return {std::istream_iterator<std::string>(stream), {}};
}

std::vector<double> Numbers(std::string text) {
  std::ranges::replace(text, ',', ' ');
  std::vector<double> numbers;
  for (const std::string& word : Words(text)) {
    char* end = nullptr;
    numbers.push_back(std::strtod(word.c_str(), &end));
    // The conversion stops at the first character it cannot use, so "12px" leaves the end at "p"
    // and is refused.
    if (*end != '\0') throw std::invalid_argument(fmt::format("'{}' is not a number", word));
  }
  return numbers;
}

void SetAttribute(pugi::xml_node element, const char* name, const std::string& value) {
  (element.attribute(name) ? element.attribute(name) : element.append_attribute(name)) = value.c_str();
}

std::string ToText(pugi::xml_node node) {
  std::ostringstream stream;
  // Raw output adds no indentation or line breaks, and an element's text begins with its own tag,
  // as SvgPicture needs it.
  node.print(stream, "", pugi::format_raw);
  return stream.str();
}

}  // namespace pack
