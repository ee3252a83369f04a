/*
 * Joins a Graphic with a ParticleEmitter, which draws with the object's transform and a color
 * whose alpha is multiplied by the given one.
 */
#include "engine/animation/ui_particles.h"

namespace engine {

REGISTER_COMPONENT(UiParticles);

UiParticles::UiParticles() : ParticleEmitter(1) {
  takesHits = false;
  unscaledTime = true;
}

void UiParticles::Describe(Fields& fields) {
  Graphic::Describe(fields);
  DescribeEmitter(fields);
}

void UiParticles::Draw(Batch& batch, float alpha) {
  DrawParticles(batch, Host().LocalToWorld(), color.WithAlpha(color.a * alpha), material);
}

}  // namespace engine
