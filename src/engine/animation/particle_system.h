/*
 * Declares the component that joins a drawable to a particle emitter measured in art units per
 * world unit.
 */
#pragma once

#include "engine/animation/particle_emitter.h"
#include "engine/render/drawable.h"
#include "engine/render/material.h"

namespace engine {

// Particles in the world.
class ParticleSystem : public Drawable, public ParticleEmitter {
 public:
  ParticleSystem() : ParticleEmitter(kArtUnitsPerWorldUnit) {}

  void Describe(Fields& fields) override;
  void OnEnable() override;
  void OnLateUpdate() override;
  Rect WorldBounds() const override;
  void Draw(Batch& batch) override;

  // Multiplies every particle's colour when drawn, so it also tints those in flight.
  Color color;
  Material material;
};

}  // namespace engine
