/*
 * Moves the object once a frame under gravity, as far as its first enabled solid collider can go
 * before it meets another solid. There it turns the velocity round and stays put until the next
 * fixed update lets it go on.
 */
#include "engine/physics/rigid_body.h"

#include "engine/core/time.h"
#include "engine/physics/physics_world.h"
#include "engine/scene/fields.h"

namespace engine {
namespace {

const Collider* SolidColliderOf(const SceneObject& object) {
  for (const Component* component : object.ComponentList()) {
    const auto* collider = dynamic_cast<const Collider*>(component);
    if (collider && collider->solid && collider->IsActiveAndEnabled()) return collider;
  }
  return nullptr;
}

}  // namespace

REGISTER_COMPONENT(RigidBody);

void RigidBody::Describe(Fields& fields) {
  fields("mass", mass);
  fields("gravityScale", gravityScale);
  fields("bounciness", bounciness);
}

void RigidBody::OnUpdate() {
  if (_holdingContact) return;
  const Vec2 gain = Physics().gravity * gravityScale * Time::Delta();
  // Half the gain gives the mean velocity of the frame. From rest, with gravity -10 and a delta of
  // 0.1, the gain is -1 and the travel -0.05.
  const Vec2 travel = (velocity + gain / 2.f) * Time::Delta();
  const Collider* collider = SolidColliderOf(Host());
  const auto hit = collider ? Physics().Sweep(*collider, travel) : std::nullopt;
  const float fraction = hit ? hit->fraction : 1;
  Host().Translate(travel * fraction);
  velocity += gain * fraction;
  if (!hit) return;
  // Turns only the part that goes into the surface; a velocity that already leaves it is kept.
  // With normal (0, 1) and bounciness 1, (2, -4) becomes (2, 4); with bounciness 0 it becomes (2,
  // 0).
  velocity -= (1 + bounciness) * std::min(glm::dot(velocity, hit->normal), 0.f) * hit->normal;
  _holdingContact = true;
}

void RigidBody::OnDisable() {
  velocity = {};
  _holdingContact = false;
}

}  // namespace engine
