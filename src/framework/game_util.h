#pragma once

#include "engine/scene/scene_object.h"
#include "framework/prelude.h"

namespace engine {
class Motion;
}

namespace tarnwick {

// Whether a fit to the screen may both enlarge and shrink, or only one of them.
enum class ScaleRectType { All, Big, Small };

namespace GameUtil {

// Gives a centred rectangle the safe area's size and place, on a canvas of the reference width.
void SetSafeAreaRect(ObjectHandle rect);
// Scales an object by how much taller than the reference the screen is.
void SetScaleRect(ObjectHandle scaleNode, ScaleRectType scaleRectType);

// From the UI camera's world to the screen, from the screen to the main camera's world, and both in one.
Vec2 CameraToScreen(Vec2 uiPosition);
Vec2 ScreenToWorld(Vec2 screenPoint);
inline Vec2 UIPositionToWorldPosition(Vec2 position) { return ScreenToWorld(CameraToScreen(position)); }

// The long side over the short one.
float GetAspectRatio();
// About 4:3.
bool IsPadResolution();
// Less than twice as tall as wide, which takes in 16:9 phones.
bool IsPadResolutionNew();

// Plays a template's scale motion afresh, between these two scales.
void ResetTweenScale(Motion& motion, Vec2 start, Vec2 end);

bool IsTriggerCriticalStrike(float rate);
// How much of rect1 lies within rect2, from 0 to 1.
float GetIntersectionPercentage(const Rect& rect1, const Rect& rect2);

}  // namespace GameUtil

}  // namespace tarnwick
