#include "battle/ultimate/ultimate_skill.h"

#include "battle/entity/entity.h"
#include "battle/view/common_entity_object.h"
#include "engine/animation/world_skeleton.h"
#include "engine/scene/template.h"
#include "framework/extensions/scene_object_extension.h"
#include "shell/res_define.h"
#include "shell/res_manager.h"
#include "shell/table_manager.h"

namespace tarnwick {

void UltimateSkill::SkillStart() {
  SkillInfo::SkillStart();
  Lunge();
  PlayWeaponSound(Sound());
  Launch(AllTabs().TbBulletConfig.Get(_commonEntityObject->entity()->GetCarBulletID()));
}

// The car rears up on a track of its own, over its driving.
void UltimateSkill::Lunge() {
  constexpr int kTrack = 1;
  const auto rig = _commonEntityObject->getSkeletonAnimation();
  const RigAnimation* lunge = rig->GetRig()->FindAnimation(skillName);
  if (!lunge) return;
  rig->State().Set(kTrack, skillName, false);
  CallAfter(lunge->length, {rig, [rig] { rig->State().SetEmpty(kTrack); }});
}

ObjectHandle UltimateSkill::Spawn(const std::string& name, ObjectHandle parent, Vec2 position, float scale) {
  const ObjectHandle object =
      ResManager::Ins().RequireAsset<Template>(ResPathDefine::Prefab_Bullet + name)->Instantiate(parent);
  object->SetPosition(position);
  object->SetLocalScale(scale);
  SceneObject_Extension::SetLayer(object, "Equip");
  return object;
}

}  // namespace tarnwick
