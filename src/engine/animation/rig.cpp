/*
 * Looks things up in a rig by name, with linear searches that stop at the first match, and loads
 * rigs through the asset system. Bones and attachments come back as indices, because poses, tints
 * and pictures are kept in arrays that run parallel to them.
 */
#include "engine/animation/rig.h"

#include "engine/animation/rig_reader.h"

namespace engine {
namespace {

template <class Item>
const Item* FindNamed(const std::vector<Item>& items, std::string_view name) {
  const auto found = std::ranges::find(items, name, &Item::name);
  return found == items.end() ? nullptr : &*found;
}

}  // namespace

REGISTER_ASSET(Rig, "Skeleton/");

BoneValues::BoneValues() {
  // These multiply, so a bone with nothing written for it keeps its size and colour; the channels
  // not listed stay at 0.
  for (const Channel factor : {Scale, ScaleX, ScaleY, Alpha, Red, Green, Blue}) values[factor] = 1;
  // Zero would name the first attachment.
  values[Part] = RigBone::kNone;
}

RigPtr Rig::Load(const std::string& path) {
  return std::make_shared<Rig>(ReadRig(Assets().ReadJson(path), path));
}

void ReadValue(const Json& json, RigPtr& rig) {
  const std::string& path = json.String();
  // "Skeleton/Gloop/Gloop" and "Skeleton/Gloop/Gloop_SkeletonData" thus load the same rig.
  rig = Assets().Load<Rig>(path.ends_with(Rig::kPathSuffix) ? path : path + Rig::kPathSuffix);
}

int Rig::FindBone(std::string_view name) const {
  const RigBone* bone = FindNamed(bones, name);
  return bone ? static_cast<int>(bone - bones.data()) : RigBone::kNone;
}

int Rig::FindAttachment(int bone, std::string_view name) const {
  for (size_t i = 0; i < attachments.size(); ++i) {
    if (attachments[i].bone == bone && attachments[i].name == name) return static_cast<int>(i);
  }
  return RigBone::kNone;
}

const RigAnimation* Rig::FindAnimation(std::string_view name) const { return FindNamed(animations, name); }

const Skin* Rig::FindSkin(std::string_view name) const { return FindNamed(skins, name); }

bool Rig::HasEvent(std::string_view name) const {
  return std::ranges::any_of(animations,
                             [name](const auto& animation) { return FindNamed(animation.events, name); });
}

}  // namespace engine
