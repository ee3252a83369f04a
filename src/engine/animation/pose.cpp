/*
 * Works out where each bone of a rig is, and its colour, from the playing tracks. Solve starts
 * again from the set-up values each time, lays the tracks over them, then the ambient animation,
 * then the placements, and finally turns the values into maps bone by bone. The order of these
 * layers decides which one wins.
 */
#include "engine/animation/pose.h"

namespace engine {
namespace {

using enum BoneValues::Channel;

// A target this near the pivot gives no direction; the bone then rests.
constexpr float kNearestTarget = 1;

// The result lies between -180 and 180, so a change of 350 degrees becomes -10.
float ShortestTurn(float degrees) { return std::remainder(degrees, 360.f); }

bool IsFactor(BoneValues::Channel channel) {
  // Channels whose default is 1 count as factors, and AddAmbient multiplies them instead of
  // adding.
  static const BoneValues kPlain;
  return kPlain[channel] == 1;
}

Affine LocalMap(const BoneValues& values, Vec2 pivot) {
  // A squash of 0.2 makes the bone 1.2 times as wide and 0.8 times as high.
  const float width = values[Scale] * values[ScaleX] * (1 + values[Squash]);
  const float height = values[Scale] * values[ScaleY] * (1 - values[Squash]);
  const Vec2 right = values[Turn] == 0 ? Vec2(1, 0) : DirectionOf(values[Turn]);
  Vec2 down(-right.y, right.x);
  if (values[Lean] != 0) down -= right * std::tan(values[Lean] * kRadiansPerDegree);
  Affine map{right * width, down * height, {}};
  // Chosen so that the pivot lands on itself plus the offset, which makes turning and scaling
  // happen around it.
  map.origin = pivot + Vec2(values[X], values[Y]) - map.Vector(pivot);
  return map;
}

}  // namespace

void Pose::Solve(const Rig& rig, std::span<const AnimationState::Track> tracks, float ambientTime,
                 std::span<const Placement> placements) {
  _bones.resize(rig.bones.size());
  _values.resize(rig.bones.size());
  for (size_t i = 0; i < _values.size(); ++i) _values[i] = rig.bones[i].setup;

  for (const auto& track : tracks) {
    // The old animation's share falls to 0 as the mix runs out: 0.05 seconds left of 0.2 gives
    // 0.25.
    const float lingering = track.mixLeft > 0 ? track.mixLeft / rig.mixSeconds : 0;
    if (track.current.animation) Apply(track.current);
    if (lingering > 0) MixIn(track.interrupted, lingering);
  }
  if (rig.ambient) AddAmbient(rig, *rig.ambient, ambientTime);
  // Placements replace the offset, so they have to come after the tracks and the ambient
  // animation.
  for (const auto& [bone, offset] : placements) {
    _values[bone][X] = offset.x;
    _values[bone][Y] = offset.y;
  }
  // SolveBone reads the finished maps of the parent and of the bone looked at, so poseOrder must
  // list both before the bone itself.
  for (const int bone : rig.poseOrder) SolveBone(rig, bone);
}

void Pose::Apply(const AnimationState::Play& play) {
  const float fraction = play.Fraction();
  for (const auto& [bone, channel, curve] : play.animation->timelines)
    _values[bone][channel] = curve.At(fraction);
}

// Only movement is mixed: colours, sprays and parts belong to the newer animation at once.
void Pose::MixIn(const AnimationState::Play& play, float weight) {
  for (const auto& [bone, channel, curve] : play.animation->timelines) {
    // This relies on the order of the channels: those that mix come before Alpha.
    if (channel >= Alpha) continue;
    float& value = _values[bone][channel];
    const float change = curve.At(play.Fraction()) - value;
    value += (channel == Turn ? ShortestTurn(change) : change) * weight;
  }
}

void Pose::AddAmbient(const Rig& rig, const RigAnimation& ambient, float time) {
  const float fraction = time / ambient.length;
  for (const auto& [bone, channel, curve] : ambient.timelines) {
    float& value = _values[bone][channel];
    const float rest = rig.bones[bone].setup[channel];
    if (channel == Part) {
      // The ambient part shows only where the tracks have left the set-up part in place.
      if (value == rest) value = curve.At(fraction);
    } else if (IsFactor(channel) && rest != 0) {
      // Relative to the rest: a set-up scale of 2 and an ambient 2.2 multiply the value by 1.1. A
      // rest of 0 cannot be divided by and is added to below.
      value *= curve.At(fraction) / rest;
    } else {
      value += curve.At(fraction) - rest;
    }
  }
}

void Pose::SolveBone(const Rig& rig, int index) {
  static constexpr Bone kRoot{};
  const RigBone& bone = rig.bones[index];
  const Bone& parent = bone.parent == RigBone::kNone ? kRoot : _bones[bone.parent];
  BoneValues& values = _values[index];
  if (bone.lookAt != RigBone::kNone) {
    // The target's pivot is brought into the parent's space, where this bone's pivot and offset
    // are measured.
    const Vec2 target =
        parent.map.Inverse().Point(_bones[bone.lookAt].map.Point(rig.bones[bone.lookAt].pivot));
    const Vec2 toTarget = target - bone.pivot - Vec2(values[X], values[Y]);
    const float turn = Length(toTarget) < kNearestTarget ? 0 : ShortestTurn(AngleOf(toTarget) - bone.heading);
    // The limits bound only the turn towards the target; the animated turn is kept and added to
    // it.
    values[Turn] += std::min(std::max(turn, bone.turnLimits.x), bone.turnLimits.y);
  }
  const Color color{values[Red], values[Green], values[Blue], Clamp01(values[Alpha])};
  _bones[index] = {parent.map * LocalMap(values, bone.pivot), parent.color * color, values[Burst],
                   static_cast<int>(values[Part])};
}

}  // namespace engine
