/*
 * Builds a skin from loose sprites and puts it on the skeleton. Parts gather in customSkin from
 * call to call, and the skeleton receives a copy of it.
 */
#include "battle/view/change_skeleton_component.h"

#include "engine/animation/world_skeleton.h"
#include "engine/scene/fields.h"

namespace tarnwick {

REGISTER_COMPONENT(ChangeSkeletonComponent);

void EquipPart::Describe(Fields& fields) {
  fields("sprite", sprite);
  fields("slot", slot);
  fields("key", key);
}

void ChangeSkeletonComponent::Describe(Fields& fields) {
  fields("templateAttachmentsSkin", templateAttachmentsSkin);
  fields("EquipParts", EquipParts);
}

void ChangeSkeletonComponent::OnStart() {
  CallAfter(1, {this, [this] { ChangeSkine(std::nullopt, true); }});
}

void ChangeSkeletonComponent::ChangeSkine(std::optional<std::vector<EquipPart>> eParts, bool isRepack) {
  // Without a value the present parts are applied again. An empty list adds nothing, but what
  // customSkin already holds stays on.
  if (eParts) EquipParts = std::move(*eParts);
  WorldSkeleton& skeleton = *Host().Require<WorldSkeleton>(".");
  const Rig& rig = *skeleton.GetRig();
  const Skin& plain = rig.skins.front();
  const Skin* named = rig.FindSkin(templateAttachmentsSkin);
  const Skin& pattern = named ? *named : plain;
  // Starts with blank pictures, as many as the default skin has, because one attachment index is
  // used across all three skins.
  if (!customSkin)
    customSkin = Skin{"custom skin", std::vector<Skin::Picture>(plain.pictures.size()), plain.tints};

  for (const EquipPart& part : EquipParts) {
    const int slot = rig.FindBone(part.slot);
    if (slot == RigBone::kNone) {
      LogError(Format("{0} has no slot \"{1}\"", rig.path, part.slot));
      continue;
    }
    const int attachment = rig.FindAttachment(slot, part.key);
    // An attachment that the pattern leaves blank has no place to copy, so the part is passed over
    // without a log entry.
    if (attachment == RigBone::kNone || !pattern.pictures[attachment].sprite) continue;
    customSkin->pictures[attachment] = {part.sprite, pattern.pictures[attachment].center};
  }

  // The filling below must go into a copy. In customSkin itself, default pictures would show up in
  // a later call without isRepack.
  auto skin = std::make_shared<Skin>(*customSkin);
  if (isRepack) {
    skin->name = "repacked skin";
    for (size_t i = 0; i < plain.pictures.size(); ++i) {
      if (!skin->pictures[i].sprite) skin->pictures[i] = plain.pictures[i];
    }
  }
  skeleton.SetSkin(std::move(skin));
}

}  // namespace tarnwick
