/*
 * Checks that a JSON value has the right kind before converting it, and turns numbers into text.
 */
#include "config/field.h"

#include <fmt/format.h>

namespace cfg::field {

using Kind = engine::Json::Kind;

const engine::Json& Require(const engine::Json& value, Kind kind, const char* key) {
  if (value.GetKind() == kind) return value;
  // Tested before the wording for a wrong kind, so that an absent key is not reported as one that
  // holds the wrong value.
  if (value.IsMissing()) throw ConfigParseError(fmt::format("key \"{}\" is missing", key));
  const char* expected = kind == Kind::Number ? "a number" : kind == Kind::String ? "a string" : "a list";
  throw ConfigParseError(fmt::format("key \"{}\" needs {}", key, expected));
}

void Read(const engine::Json& value, const char* key, int& field) {
  field = Require(value, Kind::Number, key).Int();
}

void Read(const engine::Json& value, const char* key, float& field) {
  field = Require(value, Kind::Number, key).Float();
}

void Read(const engine::Json& value, const char* key, std::string& field) {
  field = Require(value, Kind::String, key).String();
}

std::string ToText(int value) { return std::to_string(value); }

// Seven significant digits hide the rounding of a float: 0.1f prints as 0.1, not 0.100000001.
std::string ToText(float value) { return fmt::format("{:.7g}", value); }

}  // namespace cfg::field
