#pragma once

#include "engine/animation/skeleton.h"
#include "engine/render/drawable.h"
#include "engine/render/material.h"

namespace engine {

// A rig in the world, with the origin of its drawing on its object.
class WorldSkeleton : public Drawable, public Skeleton {
 public:
  WorldSkeleton() : Skeleton(kArtUnitsPerWorldUnit) {}

  void Describe(Fields& fields) override;
  void OnWake() override { WakeSkeleton(*this); }
  Rect WorldBounds() const override;
  void Draw(Batch& batch) override;

  Color color;
  Material material;
};

}  // namespace engine
