#pragma once

#include <array>
#include <concepts>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>

#include "engine/core/date_time.h"
#include "engine/core/enum_names.h"

namespace engine {

// One value for a placeholder. It owns its contents, so a text can keep its arguments and be formatted again
// in another language. Nothing here depends on the C locale.
class FormatArg {
 public:
  FormatArg() = default;
  FormatArg(std::string text) : _value(std::move(text)) {}
  FormatArg(std::string_view text) : _value(std::string(text)) {}
  FormatArg(const char* text) : _value(std::string(text ? text : "")) {}
  FormatArg(std::same_as<bool> auto flag) : FormatArg(flag ? "True" : "False") {}
  template <std::integral T>
  requires(!std::same_as<T, bool>) FormatArg(T number) : _value(static_cast<int64_t>(number)) {}
  FormatArg(char letter) : _value(std::string(1, letter)) {}
  FormatArg(float number) : _value(number) {}
  FormatArg(double number) : _value(number) {}
  FormatArg(DateTime date) : _value(date) {}
  FormatArg(TimeSpan span) : _value(span) {}
  // By name where ENUM_NAMES gives one, otherwise by number.
  template <class Enum>
  requires std::is_enum_v<Enum> FormatArg(Enum value) : _value(static_cast<int64_t>(value)) {
    if constexpr (NamedEnum<Enum>) _value = EnumName(value);
  }

  // By default a float has at most seven significant digits and a double fifteen. Numbers also take the
  // styles "D2" (at least two digits) and "F1" (exactly one decimal); dates and spans take their own
  // patterns.
  std::string ToString(std::string_view style = {}) const;

  bool operator==(const FormatArg&) const = default;

 private:
  std::variant<std::string, int64_t, float, double, DateTime, TimeSpan> _value;
};

// Replaces "{0}" and "{1:style}" by the argument of that index, and "{{" and "}}" by one brace. Patterns come
// from translators, so a stray brace or a placeholder without an argument stays as it is and spare arguments
// are ignored.
std::string FormatList(std::string_view pattern, std::span<const FormatArg> args);

template <class... Args>
std::string Format(std::string_view pattern, const Args&... args) {
  return FormatList(pattern, std::array<FormatArg, sizeof...(Args)>{FormatArg(args)...});
}

inline std::string ToString(const FormatArg& value, std::string_view style = {}) {
  return value.ToString(style);
}

}  // namespace engine
