/*
 * Fits a layout made for the reference screen to the real one. ScaledScreenHeight feeds
 * ExtraHalfHeight, the shift that both position functions build on, and GetTopAndBottomHeight
 * supplies the inset that each allows for. No result is kept here, so positions must be worked out
 * again when the screen changes.
 */
#include "framework/extensions/vector_extension.h"

#include "engine/core/application.h"

namespace tarnwick::Vector_Extension {
namespace {

// How much further from the centre the top and bottom edges are than on the reference.
float ExtraHalfHeight() { return (ScaledScreenHeight() - ReferenceHeight) / 2; }

}  // namespace

float ScaledScreenHeight() { return ReferenceWidth * ScreenSize().y / ScreenSize().x; }

Vec2 GetTopAndBottomHeight() {
  const float scale = std::max(ScreenSize().x / ReferenceWidth, 1.f);
  const Insets& insets = App().screenInsets;
  // On a screen 2160 pixels wide scale is 2, so a bottom inset of 0 is raised to 2 pixels and
  // comes out as 1.
  return Vec2(insets.top, std::max(insets.bottom, scale)) / scale;
}

Vec2 GetAdaptivePos(Vec2 pos) {
  return {pos.x, pos.y + glm::sign(pos.y) * ExtraHalfHeight() + GetTopAndBottomHeight().y};
}

Vec2 GetScrollAdaptivePos(Vec2 pos) {
  if (ExtraHalfHeight() <= 0) return pos;
  return {pos.x, pos.y + ExtraHalfHeight() - GetTopAndBottomHeight().x};
}

float GetRealScreenWidth(int width, float scalerMatch) {
  return scalerMatch < 0.5f ? ReferenceWidth : ReferenceHeight / ScreenSize().y * static_cast<float>(width);
}

}  // namespace tarnwick::Vector_Extension

namespace tarnwick::Int_Extension {

int GetScreenScale(int number) {
  constexpr int kPixelsPerStepDown = 180;
  constexpr int kPixelsPerStepUp = 360;
  constexpr int kWidestOutline = 6;
  const int excess = ToInt(App().screenSize.x - Vector_Extension::ReferenceWidth);
  if (number == 0 || excess == 0) return number;
  // Integer division drops the fraction: a width of 1440 adds 360 / 360 = 1, a width of 720 adds
  // -360 / 180 = -2, and a width of 1000 adds nothing.
  return std::clamp(number + excess / (excess < 0 ? kPixelsPerStepDown : kPixelsPerStepUp), 1,
                    kWidestOutline);
}

}  // namespace tarnwick::Int_Extension
