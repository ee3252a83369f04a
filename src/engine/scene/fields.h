#pragma once

#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/assets/assets.h"
#include "engine/core/enum_names.h"
#include "engine/core/json.h"
#include "engine/core/math.h"
#include "engine/scene/scene_object.h"

namespace engine {

// How each plain type is written in content. Add an overload beside a type of your own to make it a field.
void ReadValue(const Json& json, bool& value);
void ReadValue(const Json& json, int& value);
void ReadValue(const Json& json, float& value);
void ReadValue(const Json& json, std::string& value);  // a whole number reads as its digits
void ReadValue(const Json& json, Vec2& value);         // [x, y], or one number for both
void ReadValue(const Json& json, Insets& value);       // [left, top, right, bottom], or one number for all
void ReadValue(const Json& json, Color& value);        // "#RRGGBB" or "#RRGGBBAA"

template <NamedEnum Enum>
void ReadValue(const Json& json, Enum& value) {
  const auto parsed = ParseEnum<Enum>(json.String());
  if (!parsed) throw ContentError("\"" + json.String() + "\" is not one of the choices");
  value = *parsed;
}

template <class T>
void ReadValue(const Json& json, AssetPtr<T>& asset) {
  asset = Assets().Load<T>(json.String());
}

template <class T>
concept Described = requires(T& value, Fields& fields) {
  value.Describe(fields);
};

// Visits the fields that a Describe function lists, to read them from content or to copy them to a clone. A
// field is a data member of a type that ReadValue knows, a handle to a scene object or component (written as
// a path), a struct with a Describe of its own, or a vector or optional of these. Describe must list the same
// fields every time.
class Fields {
 public:
  using Copies = std::unordered_map<const Object*, Object*>;

  // Sets the fields that `json` names. Throws ContentError, naming the place, for a bad value or unknown
  // field. Paths in handle fields start at `host`.
  template <Described T>
  static void Read(const Json& json, T& target, const SceneObject* host = nullptr) {
    Fields fields(json, host);
    target.Describe(fields);
    fields.RejectUnread();
  }

  // Copies every field; a handle to a key of `copies` becomes one to its value.
  static void Copy(Component& source, Component& target, const Copies& copies);

  template <class T>
  void operator()(std::string_view name, T& value) {
    switch (_mode) {
      case Mode::Read: return ReadField(name, value);
      case Mode::Gather: return _sources.push_back(&value);
      case Mode::Copy: value = *static_cast<const T*>(_sources[_next++]); [[fallthrough]];
      case Mode::Remap: return Remap(value);
    }
  }

 private:
  enum class Mode { Read, Gather, Copy, Remap };

  Fields(const Json& json, const SceneObject* host);
  Fields(Mode mode, const Copies* copies) : _mode(mode), _copies(copies) {}

  template <class T>
  void ReadField(std::string_view name, T& value) {
    const Json& json = (*_json)[name];
    if (json.IsMissing()) return;
    _read.push_back(&json);
    try {
      Parse(json, value);
    } catch (const ContentError& error) {
      Fail(name, error.what());
    }
  }

  template <class T>
  void Parse(const Json& json, T& value) {
    if constexpr (Described<T>) {
      Read(json, value, _host);
    } else {
      ReadValue(json, value);
    }
  }
  template <class T>
  void Parse(const Json& json, Handle<T>& handle) {
    if (!_host) throw ContentError("only a template can refer to objects");
    if constexpr (std::is_same_v<T, SceneObject>) {
      handle = _host->Require(json.String());
    } else {
      handle = _host->Require<T>(json.String());
    }
  }
  template <class T>
  void Parse(const Json& json, std::vector<T>& values) {
    if (!json.IsArray()) throw ContentError("expected a list");
    values.clear();
    for (const Json& item : json.Items()) Parse(item, values.emplace_back());
  }
  template <class T>
  void Parse(const Json& json, std::optional<T>& value) {
    Parse(json, value.emplace());
  }

  template <class T>
  void Remap(T& value) {
    if constexpr (Described<T>) {
      Fields inner(Mode::Remap, _copies);
      value.Describe(inner);
    }
  }
  template <class T>
  void Remap(Handle<T>& handle) {
    const auto copy = _copies->find(handle.Get());
    if (copy != _copies->end()) handle = static_cast<T*>(copy->second);
  }
  template <class T>
  void Remap(std::vector<T>& values) {
    for (T& value : values) Remap(value);
  }
  template <class T>
  void Remap(std::optional<T>& value) {
    if (value) Remap(*value);
  }

  [[noreturn]] void Fail(std::string_view name, std::string_view problem) const;
  void RejectUnread() const;

  Mode _mode;
  const Json* _json = nullptr;
  const SceneObject* _host = nullptr;
  std::vector<const Json*> _read;
  const Copies* _copies = nullptr;
  std::vector<const void*> _sources;
  size_t _next = 0;
};

}  // namespace engine
