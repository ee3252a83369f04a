#pragma once

#include "engine/animation/tween.h"
#include "framework/prelude.h"

namespace tarnwick::TransformExtensions {

// Takes obj's world position as a point local to `parent`, and gives that point in obj's own space. With a
// canvas as the parent this is, closely enough, the way from obj to the canvas's centre; negated, obj's place
// on that canvas.
Vec2 GetLocalPositionByParentTransform(ObjectHandle obj, ObjectHandle parent, bool isNegation);

// Destroys every child, active or not.
void ClearAllChildren(ObjectHandle parent);

// Throws obj along an arc of this width and height, at an even speed. The second ends lower by
// heightDifference.
Tween MoveParabolic(ObjectHandle obj, float width, float height, float duration);
Tween MoveParabolicPhysics(ObjectHandle obj, float width, float height, float duration,
                           float heightDifference, Action complete);

}  // namespace tarnwick::TransformExtensions
