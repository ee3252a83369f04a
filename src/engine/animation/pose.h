#pragma once

#include "engine/animation/animation_state.h"

namespace engine {

// Where every bone of a rig is at one instant, in the rig's own coordinates.
class Pose {
 public:
  struct Bone {
    Affine map;  // takes a point of the set-up drawing to where it is now
    Color color;
    float burst = 0;
    int attachment = RigBone::kNone;
  };

  // A bone that code holds at an offset from its pivot, whatever the animations say.
  struct Placement {
    int bone;
    Vec2 offset;
  };

  void Solve(const Rig& rig, std::span<const AnimationState::Track> tracks, float ambientTime,
             std::span<const Placement> placements);

  const Bone& operator[](size_t bone) const { return _bones[bone]; }

 private:
  void Apply(const AnimationState::Play& play);
  void MixIn(const AnimationState::Play& play, float weight);
  void AddAmbient(const Rig& rig, const RigAnimation& ambient, float time);
  void SolveBone(const Rig& rig, int index);

  std::vector<BoneValues> _values;
  std::vector<Bone> _bones;
};

}  // namespace engine
