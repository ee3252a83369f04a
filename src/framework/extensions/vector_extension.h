#pragma once

#include "engine/core/application.h"
#include "framework/prelude.h"

// Carries positions that were laid out for the reference screen over to the real one.
namespace tarnwick::Vector_Extension {

inline constexpr float ReferenceWidth = 1080;
inline constexpr float ReferenceHeight = 1920;

// In pixels. At least one each way, even in a window shrunk to nothing, so it is safe to divide by.
using engine::ScreenSize;
// The screen's height when its width counts as the reference's.
float ScaledScreenHeight();
// The top inset as x and the bottom inset, which is at least 1, as y. A screen narrower than the reference
// counts pixels.
Vec2 GetTopAndBottomHeight();
// Keeps a point's distance from the nearer of the top and bottom edges, and lifts it by the bottom inset.
Vec2 GetAdaptivePos(Vec2 pos);
// On a screen taller than the reference, keeps a point's distance from the top of the safe area.
Vec2 GetScrollAdaptivePos(Vec2 pos);
// A width in pixels as canvas units when the UI's scaler matches the height; otherwise the reference width.
float GetRealScreenWidth(int width, float scalerMatch);

}  // namespace tarnwick::Vector_Extension

namespace tarnwick::Int_Extension {

// The width of a text's outline, from 1 to 6, that looks on this screen as `number` does on the reference. 0
// stays 0.
int GetScreenScale(int number);

}  // namespace tarnwick::Int_Extension
