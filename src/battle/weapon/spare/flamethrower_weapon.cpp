/*
 * Sends a flame picture towards the target without ever calling DoAttack. Init sizes it, aims it
 * and starts its skeleton's attack animation; the base class then moves it each frame. It ends on
 * leaving the height limit or after three seconds, whichever comes first.
 */
#include "battle/skill/equip_skill.h"
#include "battle/weapon/projectile.h"
#include "framework/skeleton_animation_tools.h"
#include "shell/res_manager.h"
#include "shell/table_manager.h"

namespace tarnwick {
namespace {

// A puff of flame that flies off towards its target. It only shows.
class FlamethrowerWeapon final : public StraightProjectile {
 public:
  FlamethrowerWeapon() : StraightProjectile(kTimeLimit) {}

  void Init(Handle<CommonEntityObject> entityObject, Handle<SkillInfo> skill,
            const CreateItemData& data) override {
    StraightProjectile::Init(entityObject, skill, data);
    const auto& merge = *equipEntityObject->GetEquipItem().weaponMerge;
    Host().SetLocalScale(AllTabs().TbBulletConfig.Get(merge.BulletId).SizeValue);
    // The scale must be set before this line, which reads it back. A range of 10 at world scale 2
    // gives a heading 5 long, and the flame covers that heading times its speed each second.
    const float realRange = Stats().GetAtk_dis() / Host().WorldScale().x;
    Aim(Normalized(OffsetToTarget()) * realRange);
    InitData(merge.ID / 100);
  }

 private:
  static constexpr float kTimeLimit = 3;
  static constexpr float kHeightLimit = 50;
  static constexpr int kTrack = 5;

  void InitData(int family) {
    const auto anim = Host().GetInChildren<WorldSkeleton>();
    anim->SetRig(ResManager::Ins().LoadAsset<Rig>(
        Format("Skeleton/Weapon/{0}/{0}_weapon_SkeletonData_SkeletonData", family)));
    anim->SetSkin("01");
    SkeletonAnimationTools::Play(anim, CommonEntityObject::SKELETON_ANI_Attack, kTrack, false);
  }

  void LookForHits() override {
    // The limit holds upwards and downwards alike; a flame that flies level ends by its time
    // limit.
    if (std::abs(Host().Position().y) >= kHeightLimit) RecycleBullet();
  }
};

}  // namespace

REGISTER_COMPONENT(FlamethrowerWeapon);

}  // namespace tarnwick
