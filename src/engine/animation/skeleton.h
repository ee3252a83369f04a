#pragma once

#include "engine/animation/animation_state.h"
#include "engine/animation/pose.h"

namespace engine {

class Batch;
class Component;
class Fields;
struct Material;

// A rig at play: what WorldSkeleton and UiSkeleton have in common. Time moves on and events fire every frame
// while its component is enabled, but it is posed only when it is drawn or a bone is read. Bones are numbers
// from FindBone, and their positions are in the local space of the component's object (y up).
class Skeleton {
 public:
  // Null for an empty skeleton. Setting it empties the tracks and goes back to the default skin.
  const RigPtr& GetRig() const { return _rig; }
  void SetRig(RigPtr rig);

  AnimationState& State();
  bool HasAnimation(std::string_view name) const { return _rig && _rig->FindAnimation(name); }
  bool HasEvent(std::string_view name) const { return _rig && _rig->HasEvent(name); }

  // A skin for which the rig has nothing of its own looks like the default one. Slots need no resetting.
  void SetSkin(std::string_view name);
  // One made from a copy of one of the rig's skins.
  void SetSkin(std::shared_ptr<const Skin> skin);
  const Skin* GetSkin();

  // RigBone::kNone if there is no such bone; the calls below throw when given that.
  int FindBone(std::string_view name) const { return _rig ? _rig->FindBone(name) : RigBone::kNone; }
  Vec2 BonePosition(int bone) const;
  // The way it points, in degrees anticlockwise from +x.
  float BoneRotation(int bone) const;
  // Holds a bone that has no parent at a position, whatever the animations say.
  void PlaceBone(int bone, Vec2 position);

  // Its own scale, over its rig's, as its template or the game sets it; a negative one mirrors it. Bones are
  // posed in the skeleton's space before this scale, and drawn and read after it.
  Vec2 GetScale() const { return _scale; }
  void SetScale(Vec2 scale);

  // Turns it white for an instant, as when it is hit.
  void Flash(float seconds = kHitFlashSeconds);
  // Moves time on by hand; the engine does this every frame.
  void Advance(float seconds);
  // Holds the set-up pose with a wide margin for movement.
  Rect LocalBounds() const;

  float timeScale = 1;
  bool unscaledTime = false;

 protected:
  explicit Skeleton(float artUnitsPerUnit) : _artUnitsPerUnit(artUnitsPerUnit) {}
  ~Skeleton() = default;

  // For the component's Describe, OnWake and Draw.
  void DescribeSkeleton(Fields& fields);
  void WakeSkeleton(Component& component);
  void DrawSkeleton(Batch& batch, const Affine& toWorld, Color tint, const Material& material) const;

 private:
  static constexpr float kHitFlashSeconds = 0.06f;

  // Takes up the template's fields, at the first use: that may come before the object is first active.
  void Prepare();
  const Pose& CurrentPose() const;
  const RigBone& BoneAt(int bone) const;
  Affine ArtToLocal() const;

  float _artUnitsPerUnit;
  RigPtr _rig;
  std::string _firstSkin;
  std::string _autoplay;
  bool _autoplayLoops = true;
  Vec2 _scale{1, 1};

  bool _prepared = false;
  AnimationState _state;
  std::shared_ptr<const Skin> _skin;
  std::vector<Pose::Placement> _placements;
  float _ambientTime = 0;
  float _flashLeft = 0;
  // The renderer asks for them every frame, and they change with the rig alone.
  mutable std::optional<Rect> _localBounds;
  mutable Pose _pose;
  mutable std::optional<uint32_t> _posedVersion;  // of the state; none when anything else has changed
};

}  // namespace engine
