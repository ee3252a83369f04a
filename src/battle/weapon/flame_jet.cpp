/*
 * Sets how far the flames below the object fly and whether new ones are emitted.
 */
#include "battle/weapon/flame_jet.h"

#include "engine/animation/particle_system.h"

namespace tarnwick {
namespace {

constexpr float kSlowest = 0.8f;  // of the speed that just reaches the end

}  // namespace

REGISTER_COMPONENT(FlameJet);

void FlameJet::SetAtkDis(float dis) {
  const float reach = dis / Host().WorldScale().x * kArtUnitsPerWorldUnit;
  for (const auto& flames : Host().GetAllInChildren<ParticleSystem>()) {
    // With a reach of 10 and a longest lifetime of 2, speeds run from 4 to 5.
    flames->speed.ends = Vec2(kSlowest, 1) * reach / flames->lifetime.Largest();
  }
}

void FlameJet::SetMainFire(bool lit) {
  for (const auto& flames : Host().GetAllInChildren<ParticleSystem>()) flames->emits = lit;
}

}  // namespace tarnwick
