/*
 * Draws a skeleton as a Drawable in the world, taking its bounds and its drawing from the same
 * object transform so that the two agree.
 */
#include "engine/animation/world_skeleton.h"

#include "engine/scene/fields.h"

namespace engine {

REGISTER_COMPONENT(WorldSkeleton);

void WorldSkeleton::Describe(Fields& fields) {
  Drawable::Describe(fields);
  DescribeSkeleton(fields);
  fields("color", color);
  fields("material", material);
}

Rect WorldSkeleton::WorldBounds() const { return Host().LocalToWorld().Bounds(LocalBounds()); }

void WorldSkeleton::Draw(Batch& batch) { DrawSkeleton(batch, Host().LocalToWorld(), color, material); }

}  // namespace engine
