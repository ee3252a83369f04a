#pragma once

#include "engine/animation/particle_emitter.h"
#include "engine/ui/graphic.h"

namespace engine {

// Particles on a canvas. Unless told otherwise they take no hits and go on while the game is paused.
class UiParticles : public Graphic, public ParticleEmitter {
 public:
  UiParticles();

  void Describe(Fields& fields) override;
  void OnEnable() override { Restart(); }
  void OnLateUpdate() override { Update(Host().LocalToWorld()); }
  void Draw(Batch& batch, float alpha) override;
};

}  // namespace engine
