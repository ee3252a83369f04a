/*
 * Finds the one alpha value that stands for an object's opacity, and reads or writes it in place.
 * Both functions go through AlphaOf, so they agree on the component; where there is none, writes
 * do nothing.
 */
#include "engine/animation/opacity.h"

#include "engine/animation/particle_system.h"
#include "engine/animation/world_skeleton.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/graphic.h"

namespace engine {
namespace {

float* AlphaOf(const SceneObject& object) {
  // The order matters: with both a group and a graphic, only the group's alpha changes.
  if (const auto group = object.Get<CanvasGroup>()) return &group->alpha;
  if (const auto graphic = object.Get<Graphic>()) return &graphic->color.a;
  if (const auto sprite = object.Get<SpriteRenderer>()) return &sprite->color.a;
  if (const auto skeleton = object.Get<WorldSkeleton>()) return &skeleton->color.a;
  if (const auto particles = object.Get<ParticleSystem>()) return &particles->color.a;
  return nullptr;
}

}  // namespace

float OpacityOf(const SceneObject& object) {
  const float* alpha = AlphaOf(object);
  return alpha ? *alpha : 1;
}

void SetOpacity(SceneObject& object, float alpha) {
  if (float* target = AlphaOf(object)) *target = alpha;
}

}  // namespace engine
