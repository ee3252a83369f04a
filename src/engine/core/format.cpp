#include "engine/core/format.h"

#include <fmt/format.h>

#include <charconv>
#include <cmath>
#include <optional>

namespace engine {
namespace {

constexpr int kFloatDigits = 7;
constexpr int kDoubleDigits = 15;
constexpr int kDefaultDecimals = 2;

// A number of one or two digits, which is all that an index or a width can need.
std::optional<int> ParseCount(std::string_view text) {
  uint8_t count = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), count);
  if (error != std::errc() || end != text.data() + text.size() || text.size() > 2) return std::nullopt;
  return count;
}

bool IsFixed(std::string_view style) { return style.starts_with('F') || style.starts_with('f'); }

// Rounds the digits that the number is shown with, halves away from zero: 0.35f is 0.4 although it is stored
// as less.
double RoundShown(double number, int digits, int decimals) {
  const double scale = std::pow(10.0, decimals);
  const std::string shown = fmt::format("{:.{}g}", number * scale, digits);
  double scaled = 0;
  std::from_chars(shown.data(), shown.data() + shown.size(), scaled);
  return std::round(scaled) / scale;
}

std::string WriteReal(double number, int digits, std::string_view style) {
  if (std::isnan(number)) return "NaN";
  if (std::isinf(number)) return number < 0 ? "-Infinity" : "Infinity";
  // Adding zero drops the sign of a negative zero.
  if (!IsFixed(style)) return fmt::format("{:.{}G}", number + 0.0, digits);
  const int decimals = ParseCount(style.substr(1)).value_or(kDefaultDecimals);
  return fmt::format("{:.{}f}", RoundShown(number, digits, decimals) + 0.0, decimals);
}

std::string Write(const std::string& text, std::string_view) { return text; }

std::string Write(float number, std::string_view style) { return WriteReal(number, kFloatDigits, style); }

std::string Write(double number, std::string_view style) { return WriteReal(number, kDoubleDigits, style); }

std::string Write(int64_t number, std::string_view style) {
  if (IsFixed(style)) return Write(static_cast<double>(number), style);
  const bool padded = style.starts_with('D') || style.starts_with('d');
  const int digits = padded ? ParseCount(style.substr(1)).value_or(1) : 1;
  return fmt::format("{:0{}}", number, digits + (number < 0 ? 1 : 0));
}

std::string Write(const auto& time, std::string_view style) {
  return style.empty() ? time.ToString() : time.ToString(style);
}

// The text for what stands between two braces, or nothing when that names no argument.
std::optional<std::string> Fill(std::string_view placeholder, std::span<const FormatArg> args) {
  const size_t colon = placeholder.find(':');
  const std::optional<int> index = ParseCount(placeholder.substr(0, colon));
  if (!index || *index >= std::ssize(args)) return std::nullopt;
  return args[*index].ToString(colon == std::string_view::npos ? "" : placeholder.substr(colon + 1));
}

}  // namespace

std::string FormatArg::ToString(std::string_view style) const {
  return std::visit([style](const auto& value) { return Write(value, style); }, _value);
}

std::string FormatList(std::string_view pattern, std::span<const FormatArg> args) {
  std::string text;
  while (!pattern.empty()) {
    const size_t close = pattern[0] == '{' ? pattern.find('}') : std::string_view::npos;
    const auto filled =
        close == std::string_view::npos ? std::nullopt : Fill(pattern.substr(1, close - 1), args);
    if (filled) {
      text += *filled;
      pattern.remove_prefix(close + 1);
    } else {
      text += pattern[0];
      pattern.remove_prefix(pattern.starts_with("{{") || pattern.starts_with("}}") ? 2 : 1);
    }
  }
  return text;
}

}  // namespace engine
