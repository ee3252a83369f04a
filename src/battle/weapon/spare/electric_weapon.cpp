/*
 * Shows a bolt from the start point through nearby enemies, then strikes the one target. Init
 * gathers the points and hands them to the line below, which draws on its own. OnAttackAction
 * follows after the same length of time and deals with the target alone, whatever else the bolt
 * crossed.
 */
#include "battle/skill/equip_skill.h"
#include "battle/weapon/projectile.h"
#include "battle/weapon/spare/uv_chain_lightning.h"
#include "engine/core/log.h"
#include "engine/core/random.h"

namespace tarnwick {
namespace {

// Lightning through several monsters that hurts only its target, as it fades. The line is on an object below
// it.
class ElectricWeapon final : public Projectile {
 public:
  void Init(Handle<CommonEntityObject> entityObject, Handle<SkillInfo> skill,
            const CreateItemData& data) override {
    Projectile::Init(entityObject, skill, data);
    const auto enemies = equipEntityObject->GetEnemyList(ToInt(Stats().GetBulletChain()));
    LogInfo(Format("LOL targets Objs = {0}", enemies.size()));
    std::vector<Vec2> targets{data.startPos->Position()};
    for (const auto& enemy : enemies) targets.push_back(enemy->Host().Position());
    // About half of the bolts run backwards. This changes the shape, as the line is jagged only
    // from the first point to the last and then straight through the others.
    if (Random::Value() > 0.5f) {
      LogInfo("LOL targets random Reverse");
      std::ranges::reverse(targets);
    }
    Host().GetInChildren<UVChainLightning>()->OnStartAnimation(
        targets, std::to_string(equipEntityObject->MergeLevel()));
    CallAfter(UVChainLightning::kSeconds, {this, &ElectricWeapon::OnAttackAction});
  }

 private:
  void OnDisable() override { StopRoutines(this); }

  void OnAttackAction() {
    const ObjectHandle targetTrans = ItemData.targetPos;
    // Half a second has passed since Init, so the target and the host may both be gone by now.
    if (!targetTrans || !HostEntity) return;
    const auto role = CommonEntityObject::GetCommandEntityObject(*targetTrans);
    LogInfo("LOL entityObject = " + (role ? role->Host().name : ""));
    if (role) return OnAttack(*role, *HostEntity, this, targetTrans->Position());
    surviveTime = 0;
    // A target without a role, such as a bare marker, gets the effect but no damage.
    Skill()->PlayEffectAndRecycle(targetTrans);
  }
};

}  // namespace

REGISTER_COMPONENT(ElectricWeapon);

}  // namespace tarnwick
