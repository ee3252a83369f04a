#pragma once

#include "engine/animation/particle_emitter.h"
#include "engine/scene/scene_object.h"
#include "framework/prelude.h"

namespace tarnwick::ParticleSystem_Extension {

inline constexpr float kNoDuration = -1;

inline float GetMaxValue(const ParticleRange& setting) { return setting.Largest(); }
inline float GetMinValue(const ParticleRange& setting) { return setting.Smallest(); }

// About how many seconds an effect lasts. One that loops has no duration, unless a single round may count.
float GetDuration(const ParticleEmitter& particle, bool allowLoop);

}  // namespace tarnwick::ParticleSystem_Extension

namespace tarnwick::SceneObject_Extension {

// The longest GetDuration of the effects on obj, and perhaps below it; kNoDuration when there are none.
float GetParticleDuration(ObjectHandle obj, bool includeChildren, bool includeInactive, bool allowLoop);

}  // namespace tarnwick::SceneObject_Extension
