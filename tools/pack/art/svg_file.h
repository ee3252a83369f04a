#pragma once

#include <pugixml.hpp>

#include <map>

#include "pack/files.h"

namespace pack {

// One parsed source file of art.
class SvgFile {
 public:
  explicit SvgFile(const fs::path& file);

  pugi::xml_node Root() const { return _document.document_element(); }
  // Every element that has an id.
  const std::map<std::string, pugi::xml_node>& Ids() const { return _ids; }
  // "file:line" of one of its elements.
  std::string PlaceOf(pugi::xml_node element) const { return PlaceAt(element.offset_debug()); }

 private:
  std::string PlaceAt(std::ptrdiff_t offset) const;

  std::string _name;
  std::string _text;
  pugi::xml_document _document;
  std::map<std::string, pugi::xml_node> _ids;
};

// Whether an element only defines something for others to refer to, and draws nothing where it stands.
bool IsDefinition(pugi::xml_node element);

// Whether an element is a shape that can be filled.
bool IsShape(pugi::xml_node element);

bool IsOneOf(std::string_view text, std::initializer_list<std::string_view> choices);

// Splits at white space.
std::vector<std::string> Words(std::string_view text);

// The numbers of an attribute such as "0 0 40,20"; throws std::invalid_argument at anything else.
std::vector<double> Numbers(std::string text);

// Sets an attribute, adding it if need be.
void SetAttribute(pugi::xml_node element, const char* name, const std::string& value);

std::string ToText(pugi::xml_node node);

}  // namespace pack
