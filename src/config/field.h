/*
 * Lets the classes that schema.h builds treat their fields alike: the type of a field picks the
 * overload that reads, prints or walks it. Lists and records recurse through the same names, down
 * to numbers and strings. A ConfigParseError gains the outer keys on its way out.
 */
#pragma once

#include <concepts>
#include <string>
#include <type_traits>
#include <vector>

#include "config/config_bean.h"
#include "engine/core/json.h"

// How each type of field is read, printed and walked. Only the classes of schema.h use these.
namespace cfg::field {

// The value itself, or a ConfigParseError that names `key` when it is of another kind.
const engine::Json& Require(const engine::Json& value, engine::Json::Kind kind, const char* key);

void Read(const engine::Json& value, const char* key, int& field);
void Read(const engine::Json& value, const char* key, float& field);
void Read(const engine::Json& value, const char* key, std::string& field);

// A number that the enumeration does not name is kept as it is, not refused.
template <class Enum>
requires std::is_enum_v<Enum>
void Read(const engine::Json& value, const char* key, Enum& field) {
  field = static_cast<Enum>(Require(value, engine::Json::Kind::Number, key).Int());
}

template <std::derived_from<ConfigBean> Record>
void Read(const engine::Json& value, const char* key, Record& field) {
  // Adds the outer key, as in: in "reward", key "num" is missing.
  try {
    field = Record(value);
  } catch (const ConfigParseError& error) {
    throw ConfigParseError("in \"" + std::string(key) + "\", " + error.what());
  }
}

template <class Element>
void Read(const engine::Json& value, const char* key, std::vector<Element>& field) {
  const auto elements = Require(value, engine::Json::Kind::Array, key).Items();
  field.reserve(elements.size());
  // An element has no key of its own, so a fault in it goes under the list's key.
  for (const engine::Json& element : elements) Read(element, key, field.emplace_back());
}

std::string ToText(int value);
std::string ToText(float value);
inline const std::string& ToText(const std::string& value) { return value; }
inline std::string ToText(const ConfigBean& record) { return record.ToString(); }

template <class Element>
std::string ToText(const std::vector<Element>& list) {
  std::string text = "[";
  // The address tells the first element, which gets no comma: 1 and 2 give [1,2].
  for (const Element& element : list) text += (&element == list.data() ? "" : ",") + ToText(element);
  return text + "]";
}

// The fallback for fields that are not lists of records. For those lists the overload below is
// more specialised and wins.
template <class Field>
void VisitRecords(const Field&, const ConfigBean::RecordVisitor&) {}

template <std::derived_from<ConfigBean> Record>
void VisitRecords(const std::vector<Record>& list, const ConfigBean::RecordVisitor& visit) {
  for (const Record& record : list) visit(record);
}

}  // namespace cfg::field
