#pragma once

#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace engine {

// A component that knows how large its object would like to be.
class SizeSource {
 public:
  virtual Vec2 PreferredSize() = 0;

 protected:
  ~SizeSource() = default;
};

// A component that sizes or places rectangles just before they are drawn. Controllers depend on each other's
// results, so all of them take turns until none has anything left to do.
class LayoutController : public Component {
 public:
  void OnEnable() override;
  void OnDisable() override;

  // Does its work if what it depends on has changed, and says whether it did.
  virtual bool Settle() = 0;
  // Makes the next Settle do its work regardless.
  virtual void Invalidate() {}
  // Called once a frame, when all sizes are final.
  virtual void OnLayoutDone() {}
};

// Lays out the object and everything below it now instead of at the end of the frame.
void RebuildLayout(const SceneObject& object);

}  // namespace engine
