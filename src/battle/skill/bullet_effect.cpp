/*
 * Places a hit flash on its target, picks its skin and plays it once. Init comes before Play,
 * whose callback tells the caller that the flash is over.
 */
#include "battle/skill/bullet_effect.h"

#include "battle/view/equip_entity_object.h"
#include "config/equip_type.h"
#include "engine/scene/fields.h"
#include "framework/skeleton_animation_tools.h"

namespace tarnwick {
namespace {

constexpr int kTrack = 3;

// Kinds whose effect looks the same at each merge level.
bool HasOneLook(int kind) {
  using cfg::EquipType;
  return kind == EquipType::gun || kind == EquipType::bubing || kind == EquipType::penhuoqi ||
         kind == EquipType::huojian;
}

}  // namespace

REGISTER_COMPONENT(BulletEffect);

void BulletEffect::Describe(Fields& fields) { fields("anim", anim); }

void BulletEffect::Init(const SceneObject& targetTrans, const EquipEntityObject& entityObject) {
  Host().SetPosition(targetTrans.Position());
  // Skins are named by two digits: level 3 gives "03", but "01" for a kind with one look.
  anim->SetSkin(Format("{0:D2}", HasOneLook(entityObject.WeaponID()) ? 1 : entityObject.MergeLevel()));
}

void BulletEffect::Play(Action onComplete) {
  SkeletonAnimationTools::Play(anim, kTrack, CommonEntityObject::SKELETON_ANI_Attack, "", false,
                               std::move(onComplete));
}

}  // namespace tarnwick
