/*
 * Estimates how long particle effects last, first for one emitter and then as the longest on an
 * object or its tree.
 */
#include "framework/extensions/particle_system_extension.h"

namespace tarnwick {

float ParticleSystem_Extension::GetDuration(const ParticleEmitter& particle, bool allowLoop) {
  if (!particle.emits) return 0;
  if (particle.loop && !allowLoop) return kNoDuration;
  const float life = GetMaxValue(particle.lifetime);
  const bool isBurstOnly = GetMinValue(particle.rate) <= 0;
  // With a delay of 1, a duration of 5 and a life of 2 this gives 6, or 3 when the rate can fall
  // to 0.
  return GetMaxValue(particle.startDelay) + (isBurstOnly ? life : std::max(particle.duration, life));
}

float SceneObject_Extension::GetParticleDuration(ObjectHandle obj, bool includeChildren, bool includeInactive,
                                                 bool allowLoop) {
  float longest = ParticleSystem_Extension::kNoDuration;
  for (const auto component :
       includeChildren ? obj->GetAllInChildren<Component>() : obj->GetAll<Component>()) {
    const auto* emitter = dynamic_cast<const ParticleEmitter*>(&*component);
    // Activity matters only when children are searched; an emitter on obj alone counts even while
    // inactive.
    const bool counts = !includeChildren || includeInactive || component->Host().IsActiveInHierarchy();
    if (emitter && counts)
      longest = std::max(longest, ParticleSystem_Extension::GetDuration(*emitter, allowLoop));
  }
  return longest;
}

}  // namespace tarnwick
