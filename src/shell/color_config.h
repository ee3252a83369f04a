#pragma once

#include <string_view>

#include "framework/prelude.h"

// The colours that code gives to texts and their outlines.
namespace tarnwick::ColorConfig {

// Of a locked text: the light of the steel ramp over the ink outline that labels have, so that it reads on a
// locked button's steel face as well as anywhere else.
inline constexpr Color LockedTextColor = Color::FromBytes(0xDF, 0xE4, 0xF0);
inline constexpr Color LockedOutlineColor = Color::FromBytes(0x2E, 0x16, 0x20);

inline constexpr Color OrangeColor = Color::FromBytes(185, 65, 0);
inline constexpr Color GreenColor = Color::FromBytes(68, 95, 0);
inline constexpr Color BlueColor = Color::FromBytes(13, 43, 101);

inline constexpr std::string_view GreenColorHex = "#BBEE7B";
inline constexpr std::string_view BlueColorHex = "#86D3FC";
inline constexpr std::string_view PurpleColorHex = "#D68EF3";
inline constexpr std::string_view OrangeColorHex = "#FFF71B";
// Takes the colour, then the text.
inline constexpr std::string_view ColorFormat = "<color={0}>{1}</color>";

}  // namespace tarnwick::ColorConfig
