/*
 * Registers colliders with the physics world while they are enabled and builds their world-space
 * shapes. RefreshShape combines the host's transform with the offset, and the subclass's Outline
 * writes its geometry into the shape.
 */
#include "engine/physics/collider.h"

#include "engine/physics/physics_world.h"
#include "engine/scene/fields.h"

namespace engine {

REGISTER_COMPONENT(BoxCollider);
REGISTER_COMPONENT(CircleCollider);
REGISTER_COMPONENT(PolygonCollider);

void Collider::Describe(Fields& fields) {
  fields("offset", _offset);
  fields("solid", solid);
}

void Collider::OnEnable() { Physics().Add(*this); }

void Collider::OnDisable() { Physics().Remove(*this); }

void Collider::RefreshShape() const {
  // The offset applies before the host's transform, so it turns and scales with the host.
  Outline(_shape, Host().LocalToWorld() * Affine{.origin = _offset});
  _shapeVersion = Host().PoseVersion();
}

void BoxCollider::Describe(Fields& fields) {
  Collider::Describe(fields);
  fields("size", _size);
}

void BoxCollider::Outline(Shape& shape, const Affine& toWorld) const {
  shape.SetBox(Rect::Around({}, _size), toWorld);
}

void CircleCollider::Describe(Fields& fields) {
  Collider::Describe(fields);
  fields("radius", _radius);
}

void CircleCollider::Outline(Shape& shape, const Affine& toWorld) const {
  const Vec2 scale{Length(toWorld.x), Length(toWorld.y)};
  // Radius 2 under scales 3 and 1 becomes 6, by the larger axis; a zero scale on either axis gives
  // radius 0.
  shape.SetCircle(toWorld.origin, scale.x * scale.y > 0 ? _radius * std::max(scale.x, scale.y) : 0);
}

void PolygonCollider::Describe(Fields& fields) {
  Collider::Describe(fields);
  fields("points", _points);
}

void PolygonCollider::Outline(Shape& shape, const Affine& toWorld) const {
  shape.SetPolygon(_points, toWorld);
}

}  // namespace engine
