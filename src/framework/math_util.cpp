#include "framework/math_util.h"

#include "engine/core/format.h"
#include "engine/ui/text.h"

namespace tarnwick::MathUtil {

std::string FormatNumber(int number) {
  std::string plain = std::to_string(number);
  const auto value = static_cast<float>(number);
  if (plain.size() <= 3) return plain;
  if (plain.size() <= 6) return GetFloor(value / thousand) + "k";
  if (plain.size() <= 9) return GetFloor(value / million) + "m";
  return GetFloor(value / billion) + "g";
}

std::string GetFloor(float number) {
  // The text is cut rather than the number: 2.3f is stored as a little less and would come out as 2.2.
  std::string text = engine::ToString(number);
  const size_t point = text.find('.');
  if (point == std::string::npos) return text;
  return text.substr(0, text[point + 1] == '0' ? point : point + 2);
}

void SetCurrencyText(engine::Text& qbText, int number) {
  constexpr size_t kLongestShortText = 4;
  constexpr float kShortTextSize = 36;
  constexpr float kLongTextSize = 32;
  const std::string text = FormatNumber(number);
  qbText.SetFontSize(text.size() <= kLongestShortText ? kShortTextSize : kLongTextSize);
  qbText.SetText(text);
}

}  // namespace tarnwick::MathUtil
