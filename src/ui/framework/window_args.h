#pragma once

#include <any>
#include <string>
#include <type_traits>
#include <vector>

#include "framework/prelude.h"

namespace tarnwick {

// The values that a window or cell is opened with, by position: `{itemId, count}`. It owns them, and holds
// every kind of text as a std::string.
class WindowArgs {
 public:
  WindowArgs() = default;
  template <class... Values>
  WindowArgs(Values... values) {
    (Append(std::move(values)), ...);
  }

  template <class T>
  void Append(T value) {
    if constexpr (std::is_convertible_v<T, std::string_view> && !std::is_null_pointer_v<T>) {
      _values.emplace_back(std::string(std::move(value)));
    } else {
      _values.emplace_back(std::move(value));
    }
  }

  int Count() const { return static_cast<int>(_values.size()); }

  // Null unless there is a value of exactly that type at the index.
  template <class T>
  const T* Find(int index) const {
    return std::any_cast<T>(At(index));
  }
  // Throws where Find gives null.
  template <class T>
  const T& Get(int index) const {
    const T* value = Find<T>(index);
    if (!value) ThrowMismatch(index, typeid(T));
    return *value;
  }
  // For a value that may be left out. One of another type still throws.
  template <class T>
  T GetOr(int index, T fallback) const {
    return At(index) ? Get<T>(index) : fallback;
  }
  // A number or a text, to fill a placeholder.
  FormatArg Printable(int index) const;

 private:
  const std::any* At(int index) const { return index >= 0 && index < Count() ? &_values[index] : nullptr; }
  [[noreturn]] void ThrowMismatch(int index, const std::type_info& wanted) const;

  std::vector<std::any> _values;
};

}  // namespace tarnwick
