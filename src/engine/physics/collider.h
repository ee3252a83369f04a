#pragma once

#include <vector>

#include "engine/physics/shape.h"
#include "engine/scene/scene_object.h"

namespace engine {

// An area that follows its object's pose, scale included, and is on its object's layer. While it is enabled,
// queries find it and the ContactListeners on its object hear what it touches. It is a trigger, which stops
// nothing, unless it is solid.
class Collider : public Component {
 public:
  // A RigidBody bounces with its own solid collider off the solid colliders of others.
  bool solid = false;

  // Of the shape from its object, in the object's own units.
  Vec2 Offset() const { return _offset; }
  void SetOffset(Vec2 offset) { Change(_offset, offset); }

  // These are in world space, see the present pose, and work on a disabled collider too.
  const Shape& WorldShape() const {
    if (_shapeVersion != Host().PoseVersion()) RefreshShape();
    return _shape;
  }
  Rect Bounds() const { return WorldShape().Bounds(); }
  // The point itself if it is inside.
  Vec2 ClosestPoint(Vec2 point) const { return WorldShape().ClosestPoint(point); }

  void Describe(Fields& fields) override;
  void OnEnable() override;
  void OnDisable() override;

 protected:
  template <class T>
  void Change(T& field, T value) {
    field = std::move(value);
    _shapeVersion.reset();
  }

 private:
  friend class PhysicsWorld;

  virtual void Outline(Shape& shape, const Affine& toWorld) const = 0;
  void RefreshShape() const;

  Vec2 _offset;
  uint64_t _spell = 0;  // counts up over all colliders each time one is enabled; 0 while disabled
  mutable std::optional<uint32_t> _shapeVersion;
  mutable Shape _shape;
};

using ColliderHandle = Handle<Collider>;

class BoxCollider : public Collider {
 public:
  Vec2 Size() const { return _size; }
  void SetSize(Vec2 size) { Change(_size, size); }

  void Describe(Fields& fields) override;

 private:
  void Outline(Shape& shape, const Affine& toWorld) const override;

  Vec2 _size{1, 1};
};

// Stays round: of an uneven scale it takes the larger part.
class CircleCollider : public Collider {
 public:
  float Radius() const { return _radius; }
  void SetRadius(float radius) { Change(_radius, radius); }

  void Describe(Fields& fields) override;

 private:
  void Outline(Shape& shape, const Affine& toWorld) const override;

  float _radius = 0.5f;
};

// A convex outline whose points go round either way.
class PolygonCollider : public Collider {
 public:
  const std::vector<Vec2>& Points() const { return _points; }
  void SetPoints(std::vector<Vec2> points) { Change(_points, std::move(points)); }

  void Describe(Fields& fields) override;

 private:
  void Outline(Shape& shape, const Affine& toWorld) const override;

  std::vector<Vec2> _points;
};

}  // namespace engine
