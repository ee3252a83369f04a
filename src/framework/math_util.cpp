#include "framework/math_util.h"

#include "engine/core/format.h"

namespace tarnwick::MathUtil {

std::string FormatNumber(int number) {
  const std::string plain = std::to_string(number);
  const auto value = static_cast<float>(number);
  if (plain.size() <= 3) return plain;
  if (plain.size() <= 6) return GetFloor(value / thousand) + "k";
  if (plain.size() <= 9) return GetFloor(value / million) + "m";
  return GetFloor(value / billion) + "g";
}

std::string GetFloor(float number) {
  // The text is cut rather than the number: 2.3f is stored as a little less and would come out as 2.2.
  const std::string text = engine::ToString(number);
  const size_t point = text.find('.');
  if (point == std::string::npos) return text;
  return text.substr(0, text[point + 1] == '0' ? point : point + 2);
}

int CurrencyFontSize(const std::string& text) {
  constexpr size_t kLongestShortText = 4;
  constexpr int kShortTextSize = 36;
  constexpr int kLongTextSize = 32;
  return text.size() <= kLongestShortText ? kShortTextSize : kLongTextSize;
}

}  // namespace tarnwick::MathUtil
