/*
 * Keeps the host object on a skeleton's bone by moving it on every late update, and at once when
 * Follow picks a new target. Snap does the work, finding the skeleton component and the bone by
 * name afresh on each call.
 */
#include "engine/animation/bone_follower.h"

#include "engine/animation/skeleton.h"
#include "engine/scene/fields.h"

namespace engine {
namespace {

const Skeleton* SkeletonOn(ObjectHandle object) {
  if (!object) return nullptr;
  for (const Component* component : object->ComponentList()) {
    if (const auto* skeleton = dynamic_cast<const Skeleton*>(component)) return skeleton;
  }
  return nullptr;
}

}  // namespace

REGISTER_COMPONENT(BoneFollower);

void BoneFollower::Describe(Fields& fields) {
  fields("skeleton", _skeleton);
  fields("bone", _bone);
  fields("followsRotation", followsRotation);
}

void BoneFollower::Follow(Handle<Component> skeleton, std::string bone) {
  _skeleton = skeleton->Host();
  _bone = std::move(bone);
  Snap();
}

void BoneFollower::Snap() {
  const ObjectHandle object = _skeleton.IsSet() ? _skeleton : Host().Parent();
  const Skeleton* skeleton = SkeletonOn(object);
  if (!skeleton || !skeleton->GetRig() || _bone.empty()) return;
  const int bone = skeleton->FindBone(_bone);
  if (bone == RigBone::kNone) {
    // Taking the name out leaves _bone empty, so later calls return at the check above and the
    // error is logged once instead of every frame.
    return LogError(skeleton->GetRig()->path + " has no bone \"" + std::exchange(_bone, {}) + "\" to follow");
  }
  Host().SetPosition(object->ToWorld(skeleton->BonePosition(bone)));
  if (!followsRotation) return;
  Host().SetRotation(AngleOf(object->LocalToWorld().Vector(DirectionOf(skeleton->BoneRotation(bone)))));
}

}  // namespace engine
