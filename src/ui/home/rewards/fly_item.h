#pragma once

#include "engine/ui/image.h"
#include "framework/prelude.h"

namespace tarnwick {

// One of the FlyManager's pooled icons.
class FlyItem : public Component {
 public:
  // Bursts from where it is to `start`, flies on to `end` and goes back into the pool.
  void Pop(Vec2 start, Vec2 end, SpritePtr icon, float scale, float startDuration, float flyDuration);

  void Describe(Fields& fields) override;

 private:
  void FlyTo(Vec2 end, float seconds);
  void Land();

  Handle<Image> image;
  ObjectHandle Rt;
};

}  // namespace tarnwick
