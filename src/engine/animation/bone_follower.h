#pragma once

#include <string>

#include "engine/scene/scene_object.h"

namespace engine {

// Keeps its object on a bone of a skeleton, in the world or in the UI. The object's scale is left alone.
class BoneFollower : public Component {
 public:
  void Describe(Fields& fields) override;
  void OnLateUpdate() override { Snap(); }

  // Follows that bone of a WorldSkeleton or UiSkeleton, and moves there at once.
  void Follow(Handle<Component> skeleton, std::string bone);
  // Moves to the bone now rather than late in the frame.
  void Snap();

  bool followsRotation = true;

 private:
  ObjectHandle _skeleton;  // the parent, unless set
  std::string _bone;
};

}  // namespace engine
