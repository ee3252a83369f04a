/*
 * Converts an object's position between spaces, clears out children and throws objects along an
 * arc; the plain throw is the physics one with no drop and an empty callback.
 */
#include "framework/extensions/transform_extensions.h"

namespace tarnwick::TransformExtensions {

Vec2 GetLocalPositionByParentTransform(ObjectHandle obj, ObjectHandle parent, bool isNegation) {
  const Vec2 point = obj->ToLocal(parent->ToWorld(obj->Position()));
  return isNegation ? -point : point;
}

void ClearAllChildren(ObjectHandle parent) {
  if (!parent) return;
  for (const ObjectHandle child : parent->Children()) child->Destroy();
}

Tween MoveParabolic(ObjectHandle obj, float width, float height, float duration) {
  return MoveParabolicPhysics(obj, width, height, duration, 0, {});
}

Tween MoveParabolicPhysics(ObjectHandle obj, float width, float height, float duration,
                           float heightDifference, Action complete) {
  // The height counts from the landing level: with width 4, height 3 and a drop of 1, the path
  // bends through (2, 2) from the start and ends at (4, -1).
  const Vec2 top = obj->Position() + Vec2(width / 2, height - heightDifference);
  const Vec2 end = obj->Position() + Vec2(width, -heightDifference);
  return TweenPath(obj, {top, end}, duration, PathKind::Spline)
      .Ease(Easing::Linear)
      .OnComplete(std::move(complete));
}

}  // namespace tarnwick::TransformExtensions
