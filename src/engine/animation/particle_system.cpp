/*
 * Connects the shared emitter to a world drawable: enabling restarts it, each late update advances
 * it, and bounds and drawing are carried into the world by the host's transform.
 */
#include "engine/animation/particle_system.h"

#include "engine/scene/fields.h"

namespace engine {

REGISTER_COMPONENT(ParticleSystem);

void ParticleSystem::Describe(Fields& fields) {
  Drawable::Describe(fields);
  DescribeEmitter(fields);
  fields("color", color);
  fields("material", material);
}

void ParticleSystem::OnEnable() {
  Drawable::OnEnable();
  Restart();
}

void ParticleSystem::OnLateUpdate() { Update(Host().LocalToWorld()); }

Rect ParticleSystem::WorldBounds() const { return Host().LocalToWorld().Bounds(LocalBounds()); }

void ParticleSystem::Draw(Batch& batch) { DrawParticles(batch, Host().LocalToWorld(), color, material); }

}  // namespace engine
