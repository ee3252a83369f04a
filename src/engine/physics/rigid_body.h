#pragma once

#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace engine {

// Makes its object fall and, if the object has a solid collider, bounce off other solids. It neither spins
// nor pushes anything. It moves in every frame, so that its flight looks smooth, and it loses its velocity
// when it is disabled.
class RigidBody : public Component {
 public:
  float mass = 1;
  float gravityScale = 1;
  float bounciness = 1;  // the part of its speed into a surface that it leaves with
  Vec2 velocity;

  void AddImpulse(Vec2 impulse) { velocity += impulse / mass; }

  void Describe(Fields& fields) override;
  void OnFixedUpdate() override { _holdingContact = false; }
  void OnUpdate() override;
  void OnDisable() override;

 private:
  bool _holdingContact = false;  // it waits where it struck until a fixed step has seen the contact
};

}  // namespace engine
