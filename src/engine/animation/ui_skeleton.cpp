/*
 * Draws a skeleton as a Graphic, with the given alpha multiplied into its color, unless its
 * transformed bounds lie outside the batch's view.
 */
#include "engine/animation/ui_skeleton.h"

#include "engine/render/batch.h"

namespace engine {

REGISTER_COMPONENT(UiSkeleton);

void UiSkeleton::Describe(Fields& fields) {
  Graphic::Describe(fields);
  DescribeSkeleton(fields);
}

void UiSkeleton::Draw(Batch& batch, float alpha) {
  const Affine& toWorld = Host().LocalToWorld();
  if (!toWorld.Bounds(LocalBounds()).Overlaps(batch.View())) return;
  DrawSkeleton(batch, toWorld, color.WithAlpha(color.a * alpha), material);
}

}  // namespace engine
