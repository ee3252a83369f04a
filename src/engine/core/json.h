#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// A parsed JSON value, read-only. Object members keep their document order. Looking up what is not there
// gives a Missing value; reading a value as the wrong kind throws ContentError.
class Json {
 public:
  enum class Kind { Missing, Null, Bool, Number, String, Array, Object };

  // Throws ContentError, whose message starts with `name`.
  static Json Parse(std::string_view text, std::string_view name);

  Kind GetKind() const { return _kind; }
  bool IsMissing() const { return _kind == Kind::Missing; }
  bool IsNull() const { return _kind == Kind::Null; }
  bool IsBool() const { return _kind == Kind::Bool; }
  bool IsNumber() const { return _kind == Kind::Number; }
  bool IsString() const { return _kind == Kind::String; }
  bool IsArray() const { return _kind == Kind::Array; }
  bool IsObject() const { return _kind == Kind::Object; }

  bool Bool() const;
  double Number() const;
  float Float() const;  // saturated
  int Int() const;      // truncated toward zero, saturated
  const std::string& String() const;

  // An array's elements or an object's members; none for anything else.
  std::span<const Json> Items() const { return _items; }
  // The name under which this value stands in its object.
  const std::string& Key() const { return _key; }
  const Json& operator[](std::string_view key) const;
  const Json& operator[](size_t index) const;

  // Where the packer says this object was written ("Prefab/UI/TipView.yaml:12"), or nothing. The packer's
  // member "@" that holds it is not among the items.
  std::string_view Place() const { return IsObject() ? std::string_view(_text) : std::string_view(); }

 private:
  friend class JsonBuilder;

  void Require(Kind kind, std::string_view expected) const;

  Kind _kind = Kind::Missing;
  double _number = 0;
  std::string _key;
  std::string _text;
  std::vector<Json> _items;
};

}  // namespace engine
