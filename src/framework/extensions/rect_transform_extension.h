#pragma once

#include "engine/scene/scene_object.h"
#include "framework/prelude.h"

// Placing a rectangle by presets and by its edges.
namespace tarnwick::RectTransformExtension {

enum class AnchorPresets {
  TopLeft,
  TopCenter,
  TopRight,
  MiddleLeft,
  MiddleCenter,
  MiddleRight,
  BottomLeft,
  BottomCenter,
  BottomRight,
  BottomStretch,  // leaves the anchors as they are
  VertStretchLeft,
  VertStretchRight,
  VertStretchCenter,
  HorStretchTop,
  HorStretchMiddle,
  HorStretchBottom,
  StretchAll
};

enum class PivotPresets {
  TopLeft,
  TopCenter,
  TopRight,
  MiddleLeft,
  MiddleCenter,
  MiddleRight,
  BottomLeft,
  BottomCenter,
  BottomRight
};

void SetAnchor(ObjectHandle rect, AnchorPresets align, int offsetX = 0, int offsetY = 0);
void SetPivot(ObjectHandle rect, PivotPresets preset);

// The offsets of the bottom-left and top-right corners from their anchors.
void SetOffsets(ObjectHandle rect, Vec2 min, Vec2 max);
// Mind the order: `top` offsets the lower edge and `bottom` the upper.
inline void setOffset(ObjectHandle rect, float left, float top, float right, float bottom) {
  SetOffsets(rect, {left, top}, {right, bottom});
}

// Each anchors the rectangle to that edge of its parent, at that distance, and keeps its size.
void SetLeft(ObjectHandle rect, float left);
void SetRight(ObjectHandle rect, float right);
void SetTop(ObjectHandle rect, float top);
void SetBottom(ObjectHandle rect, float bottom);
void SetLTRB(ObjectHandle rect, float left, float top, float right, float bottom);
inline void SetPaddingAll(ObjectHandle rect, float padding) {
  SetLTRB(rect, padding, padding, padding, padding);
}

}  // namespace tarnwick::RectTransformExtension
