// The geometry of a scene object: its pose and its rectangle.

#include "engine/scene/scene_object.h"

namespace engine {

void SceneObject::SetAnchoredPosition(Vec2 position) {
  if (std::exchange(_position, position) != position) Invalidate();
}

void SceneObject::SetLocalRotation(float degrees) {
  if (std::exchange(_rotation, degrees) != degrees) Invalidate();
}

void SceneObject::SetLocalScale(Vec2 scale) {
  if (std::exchange(_scale, scale) != scale) Invalidate();
}

// The sum is not wrapped: 350 below a parent at 20 gives 370.
float SceneObject::Rotation() const { return _rotation + (_parent ? _parent->Rotation() : 0); }

Vec2 SceneObject::WorldScale() const { return _parent ? _scale * _parent->WorldScale() : _scale; }

void SceneObject::SetPosition(Vec2 position) {
  SetLocalPosition(_parent ? _parent->ToLocal(position) : position);
}

void SceneObject::SetRotation(float degrees) {
  SetLocalRotation(degrees - (_parent ? _parent->Rotation() : 0));
}

void SceneObject::SetLayout(const RectLayout& layout) {
  // An empty optional differs from every layout, so an object that gets its first rectangle is
  // invalidated even when the layout holds only defaults.
  if (std::exchange(_rect, layout) != layout) Invalidate();
}

void SceneObject::SetAnchors(Vec2 min, Vec2 max) {
  RectLayout layout = Layout();
  layout.anchorMin = min;
  layout.anchorMax = max;
  SetLayout(layout);
}

void SceneObject::SetPivot(Vec2 pivot) {
  RectLayout layout = Layout();
  layout.pivot = pivot;
  SetLayout(layout);
}

void SceneObject::SetSizeDelta(Vec2 sizeDelta) {
  RectLayout layout = Layout();
  layout.sizeDelta = sizeDelta;
  SetLayout(layout);
}

Rect SceneObject::LocalRect() const {
  if (!_rect) return {};
  // Puts the pivot at the local origin: size (100, 40) with pivot (0.5, 0) reaches from (-50, 0)
  // to (50, 40).
  const Vec2 min = -Size() * _rect->pivot;
  return {min, min + Size()};
}

Vec2 SceneObject::AnchorPoint() const {
  if (!_rect || !_parent) return {};
  const Rect outer = _parent->LocalRect();
  return outer.min + outer.Size() * (_rect->anchorMin + (_rect->anchorMax - _rect->anchorMin) * _rect->pivot);
}

Vec2 SceneObject::AnchorSpan() const {
  // Anchors that coincide span nothing, so sizeDelta is the whole size. Anchors from 0 to 1 in a
  // parent 200 wide, with a sizeDelta of -20, give 180.
  return _rect && _parent ? _parent->Size() * (_rect->anchorMax - _rect->anchorMin) : Vec2{};
}

// Everything below a stale object is stale already, which keeps repeated moves within a frame cheap.
void SceneObject::Invalidate() {
  if (std::exchange(_stale, true)) return;
  for (SceneObject* child : _children) child->Invalidate();
}

void SceneObject::Refresh() const {
  // `_stale` is still set here, so nothing called from Refresh may ask for this object's own
  // Size() or LocalToWorld(), which would lead back here without end.
  const Affine local = Affine::FromPose(LocalPosition(), _rotation, _scale);
  // Asking the parent refreshes it first, and so on up to the root. Invalidate may stop early only
  // because a fresh object in the tree has no stale ancestor.
  _world = _parent ? _parent->LocalToWorld() * local : local;
  _size = _rect ? AnchorSpan() + _rect->sizeDelta : Vec2{};
  ++_poseVersion;
  _stale = false;
}

}  // namespace engine
