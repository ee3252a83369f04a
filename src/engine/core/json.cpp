/*
 * Parses JSON text into a tree and reads typed values back from it. The parser reports each token
 * to a builder, which appends a value to the innermost open container; opening and closing
 * containers pushes and pops a stack. That stack starts with a document value whose first item
 * becomes the root, so the root needs no special case. Typed getters throw on the wrong kind,
 * while lookups fall back to a shared missing value, so a chain of lookups can run past an absent
 * member.
 */
#include "engine/core/json.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <cfloat>

#include "engine/core/error.h"
#include "engine/core/math.h"

namespace engine {

// Receives the parser's events and grows the tree from them.
class JsonBuilder final : public nlohmann::json_sax<nlohmann::json> {
 public:
  explicit JsonBuilder(std::string_view name) : _name(name) {}

  bool null() override { return Add(Json::Kind::Null); }
  bool boolean(bool value) override { return Add(Json::Kind::Bool, value); }
  bool number_integer(int64_t value) override { return Add(Json::Kind::Number, static_cast<double>(value)); }
  bool number_unsigned(uint64_t value) override {
    return Add(Json::Kind::Number, static_cast<double>(value));
  }
  bool number_float(double value, const std::string&) override { return Add(Json::Kind::Number, value); }
  bool binary(binary_t&) override { return false; }
  bool start_object(size_t) override { return Open(Json::Kind::Object); }
  bool start_array(size_t) override { return Open(Json::Kind::Array); }
  bool end_object() override { return Close(); }
  bool end_array() override { return Close(); }

  bool key(std::string& key) override {
    _key = key;
    return true;
  }

  bool string(std::string& text) override {
    // A text member "@" becomes the text of its enclosing object and adds no item. The key must be
    // cleared here because Append, which otherwise resets it, is not called.
    if (_key == "@") {
      _key.clear();
      _open.back()->_text = text;
    } else {
      Append(Json::Kind::String)._text = text;
    }
    return true;
  }

  bool parse_error(size_t, const std::string&, const nlohmann::json::exception& error) override {
    throw ContentError(fmt::format("{}: {}", _name, error.what()));
  }

  Json TakeRoot() { return std::move(_document._items.front()); }

 private:
  static constexpr size_t kDeepestNesting = 200;

  Json& Append(Json::Kind kind) {
    // The pointers in _open survive this growth: an open container is the last item of its parent,
    // and only the innermost list grows.
    Json& value = _open.back()->_items.emplace_back();
    value._kind = kind;
    // Taking the key leaves array elements without one, as no key event precedes them.
    value._key = std::exchange(_key, {});
    return value;
  }

  bool Add(Json::Kind kind, double number = 0) {
    Append(kind)._number = number;
    return true;
  }

  bool Open(Json::Kind kind) {
    // The document value counts as one entry, so 200 nested containers pass and the 201st throws.
    if (_open.size() > kDeepestNesting) throw ContentError(fmt::format("{}: nested too deeply", _name));
    _open.push_back(&Append(kind));
    return true;
  }

  bool Close() {
    _open.pop_back();
    return true;
  }

  std::string_view _name;
  std::string _key;
  Json _document;
  std::vector<Json*> _open{&_document};
};

namespace {

const Json& MissingValue() {
  static const Json missing;
  return missing;
}

}  // namespace

Json Json::Parse(std::string_view text, std::string_view name) {
  JsonBuilder builder(name);
  nlohmann::json::sax_parse(text.begin(), text.end(), &builder);
  return builder.TakeRoot();
}

void Json::Require(Kind kind, std::string_view expected) const {
  if (_kind != kind) throw ContentError(fmt::format("expected {}", expected));
}

bool Json::Bool() const {
  Require(Kind::Bool, "true or false");
  return _number != 0;
}

double Json::Number() const {
  Require(Kind::Number, "a number");
  return _number;
}

float Json::Float() const { return static_cast<float>(std::clamp<double>(Number(), -FLT_MAX, FLT_MAX)); }

int Json::Int() const { return ToInt(Number()); }

const std::string& Json::String() const {
  Require(Kind::String, "a text");
  return _text;
}

const Json& Json::operator[](std::string_view key) const {
  const auto found = std::ranges::find(_items, key, &Json::_key);
  // Array elements have empty keys, so without the kind check an empty name would find an array's
  // first element. Of duplicate names, the first wins.
  return IsObject() && found != _items.end() ? *found : MissingValue();
}

const Json& Json::operator[](size_t index) const {
  return index < _items.size() ? _items[index] : MissingValue();
}

}  // namespace engine
