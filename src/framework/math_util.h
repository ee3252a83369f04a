#pragma once

#include <string>

namespace engine {
class Text;
}

// Short forms of large numbers, and changes of unit.
namespace tarnwick::MathUtil {

inline constexpr float thousand = 1e3f;
inline constexpr float million = 1e6f;
inline constexpr float billion = 1e9f;

// "999", "1.9k" for 1999, "123.4m", "2.1g". A minus sign counts as a digit in choosing the unit.
std::string FormatNumber(int number);
// The number cut, not rounded, to one decimal, which is left out when it is 0.
std::string GetFloor(float number);

// Shows FormatNumber(number), in a smaller font when it is long.
void SetCurrencyText(engine::Text& qbText, int number);

constexpr int ToMinutes(int seconds) { return seconds / 60; }
constexpr float DistanceConvert(float centimetres) { return centimetres / 100; }

}  // namespace tarnwick::MathUtil
