#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

// Lets an enumeration be written and read by name. Put it below the enumeration, in the same namespace:
//   ENUM_NAMES(WindowLayer, BASE, WINDOW, CHILD, POP, GUIDE)
#define ENUM_NAMES(Type, ...)                                                \
  constexpr auto EnumEntries(Type) {                                         \
    using enum Type;                                                         \
    return ::engine::NameEnumerators(std::array{__VA_ARGS__}, #__VA_ARGS__); \
  }

namespace engine {

template <class Enum>
struct EnumEntry {
  Enum value;
  std::string_view name;
};

template <class Enum, size_t Count>
constexpr auto NameEnumerators(const std::array<Enum, Count>& values, std::string_view names) {
  std::array<EnumEntry<Enum>, Count> entries{};
  for (size_t i = 0; i < Count; ++i) {
    names.remove_prefix(names.find_first_not_of(", "));
    entries[i] = {values[i], names.substr(0, names.find(','))};
    names.remove_prefix(entries[i].name.size());
  }
  return entries;
}

template <class Enum>
concept NamedEnum = requires(Enum value) {
  EnumEntries(value);
};

template <NamedEnum Enum>
inline constexpr auto kEnumEntries = EnumEntries(Enum{});

// The value's name, or its number when it has none.
template <NamedEnum Enum>
std::string EnumName(Enum value) {
  for (const auto& entry : kEnumEntries<Enum>) {
    if (entry.value == value) return std::string(entry.name);
  }
  return std::to_string(static_cast<int>(value));
}

template <NamedEnum Enum>
std::optional<Enum> ParseEnum(std::string_view name) {
  for (const auto& entry : kEnumEntries<Enum>) {
    if (entry.name == name) return entry.value;
  }
  return std::nullopt;
}

}  // namespace engine
