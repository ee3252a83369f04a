#pragma once

#include "engine/animation/skeleton.h"
#include "engine/ui/graphic.h"

namespace engine {

// A rig on a canvas, an art unit to a canvas unit, with the origin of its drawing on its object's pivot. It
// takes no hits unless told to.
class UiSkeleton : public Graphic, public Skeleton {
 public:
  UiSkeleton() : Skeleton(1) { takesHits = false; }

  void Describe(Fields& fields) override;
  void OnWake() override { WakeSkeleton(*this); }
  void Draw(Batch& batch, float alpha) override;
};

}  // namespace engine
