/*
 * Runs the common course of an ultimate: the base skill starts, the show follows, and Launch gets
 * the bullet row of the car. Derived skills supply Launch and create their bullets through Spawn.
 * The owner has to be set before SkillStart, as both Lunge and the row lookup go through it.
 */
#include "battle/ultimate/ultimate_skill.h"

#include "battle/entity/entity.h"
#include "battle/view/common_entity_object.h"
#include "battle/view/constrained_camera.h"
#include "battle/world/car_generate.h"
#include "engine/animation/world_skeleton.h"
#include "engine/scene/fields.h"
#include "engine/scene/template.h"
#include "framework/extensions/scene_object_extension.h"
#include "shell/audio_manager.h"
#include "shell/res_define.h"
#include "shell/res_manager.h"
#include "shell/table_manager.h"

namespace tarnwick {
namespace {

// The strength fades in step with the time left: halfway through, at 0.225 seconds, the camera is
// thrown 0.175 instead of 0.35.
constexpr CameraShake kShake{.seconds = 0.45f, .strength = 0.35f, .vibrato = 22, .randomness = 60};

}  // namespace

void UltimateSkill::Describe(Fields& fields) {
  SkillInfo::Describe(fields);
  fields("sound", sound);
}

void UltimateSkill::SkillStart() {
  SkillInfo::SkillStart();
  Announce();
  Launch(AllTabs().TbBulletConfig.Get(_commonEntityObject->entity()->GetCarBulletID()));
}

void UltimateSkill::Announce() {
  Lunge();
  Host().Require<WorldSkeleton>("Flare")->State().Set(0, CommonEntityObject::SKELETON_ANI_Attack, false);
  AudioManager::Ins().PlayEffect(sound);
  CarGenerate::Instance()->FollowCamera()->Shake(kShake);
}

// The car rears up on a track of its own, over its driving.
void UltimateSkill::Lunge() {
  constexpr int kTrack = 1;
  const auto rig = _commonEntityObject->getSkeletonAnimation();
  const RigAnimation* lunge = rig->GetRig()->FindAnimation(skillName);
  // A rig without an animation named after the skill skips the lunge, and the ultimate goes on.
  if (!lunge) return;
  rig->State().Set(kTrack, skillName, false);
  // Empties the track once the lunge has played; otherwise its last pose would go on covering the
  // driving beneath.
  CallAfter(lunge->length, {rig, [rig] { rig->State().SetEmpty(kTrack); }});
}

ObjectHandle UltimateSkill::Spawn(const std::string& name, Vec2 position, float scale) {
  // Bullets hang under a shared node instead of the car, so they do not move along with it.
  const ObjectHandle parent = CarGenerate::Instance()->BulletParent;
  const ObjectHandle object =
      ResManager::Ins().RequireAsset<Template>(ResPathDefine::Prefab_Bullet + name)->Instantiate(parent);
  object->SetPosition(position);
  object->SetLocalScale(scale);
  // MonsterOf accepts only the layer "Monster", so bullets never take each other for targets.
  SceneObject_Extension::SetLayer(object, "Equip");
  return object;
}

}  // namespace tarnwick
