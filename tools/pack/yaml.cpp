/*
 * Turns YAML text into ordered JSON in one recursive walk. Convert takes maps and lists apart,
 * ConvertScalar settles the type of each leaf, and Place builds the "file:line" that goes into
 * errors and into each object. An exception from the YAML library leaves as an Error with a place
 * of the same form.
 */
#include "pack/yaml.h"

#include <yaml-cpp/yaml.h>

#include <charconv>

#include "pack/error.h"

namespace pack {
namespace {

std::string Place(const std::string& file, const YAML::Mark& mark) {
  return fmt::format("{}:{}", file, mark.line + 1);
}

template <class Number>
bool ReadNumber(std::string_view text, Number& number) {
  // The number must use up the whole text, so "12px" stays a string, as does a whole number too
  // large for its type.
  const auto [end, error] = std::from_chars(text.begin(), text.end(), number);
  return error == std::errc() && end == text.end();
}

Json ConvertScalar(const YAML::Node& node) {
  const std::string& text = node.Scalar();
  const bool quoted = node.Tag() == "!";
  if (quoted) return text;
  if (text == "true" || text == "false") return text == "true";
  // Leading zeros and a bare exponent belong to names and colours: 007, 12e345.
  if (double real = 0; text.find('.') != std::string::npos && ReadNumber(text, real)) return real;
  if (std::int64_t whole = 0; ReadNumber(text, whole) && (text[0] != '0' || text.size() == 1)) return whole;
  return text;
}

Json Convert(const YAML::Node& node, const std::string& file, const YAML::Mark& mark) {
  if (node.IsScalar()) return ConvertScalar(node);
  if (node.IsSequence()) {
    Json list = Json::array();
    for (const YAML::Node& item : node) list.push_back(Convert(item, file, item.Mark()));
    return list;
  }
  if (!node.IsMap()) return nullptr;

  // The place goes in first, so a source key equal to kPlaceKey is refused below as given twice.
  // For a map under a key, the mark is that of the key, not of its first entry.
  Json object = {{kPlaceKey, Place(file, mark)}};
  for (const auto& entry : node) {
    const YAML::Node& key = entry.first;
    if (!key.IsScalar()) throw Error(Place(file, key.Mark()), "a key must be a name or a number");
    if (!object.emplace(key.Scalar(), Convert(entry.second, file, key.Mark())).second) {
      throw Error(Place(file, key.Mark()), "the key '{}' is given twice", key.Scalar());
    }
  }
  return object;
}

}  // namespace

Json ReadYaml(const fs::path& file) {
  const std::string name = DisplayName(file);
  try {
    const YAML::Node root = YAML::Load(ReadFile(file));
    return Convert(root, name, root.Mark());
  } catch (const YAML::Exception& error) {
    throw Error(Place(name, error.mark), "{}", error.msg);
  }
}

std::string PlaceOf(const Json& object) { return object.value(kPlaceKey, "?"); }

}  // namespace pack
