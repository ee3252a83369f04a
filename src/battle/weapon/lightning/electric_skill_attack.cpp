#include "battle/skill/equip_skill.h"
#include "battle/view/target_priority.h"
#include "battle/weapon/lightning/bullet_electric.h"
#include "battle/weapon/weapon_sound.h"
#include "battle/world/battle_world.h"
#include "battle/world/game_world_manager.h"

namespace tarnwick {
namespace {

// The electric tower. It strikes several monsters at once, and each bolt may jump on to more. Skills make its
// hits stun, and leave a stunned monster weak to the elements.
class ElectricSkillAttack final : public EquipSkill {
 public:
  ElectricSkillAttack()
      : EquipSkill({.bulletPoolName = "Bullet_Electric",
                    .effectPoolName = "BulletEffect_Electric",
                    .isEleAtk = true,
                    .rangeIgnoresScale = true}) {}

 private:
  using Monsters = EquipEntityObject::Monsters;

  // It charges only while it has something to strike.
  void Tick() override {
    if (!equipEntityObject->isFindTarget || PrimaryTargets().empty()) return;
    attackTimer += Time::Delta();
    if (attackTimer <= Stats().GetCD()) return;
    attackTimer = 0;
    PlayAttackAnimation();
    PlayWeaponSound(WeaponSound::Zap);
  }

  void AttackAction() override {
    for (const auto& monster : PrimaryTargets()) {
      CreateBullet(monster->HitPoint())->Require<BulletElectric>(".")->SetTarget(monster);
      ChainAttack(monster);
    }
  }

  void ChainAttack(Handle<MonsterEntityObject> monster) {
    for (int chainNum = ToInt(Stats().GetBulletChain()) - 1; chainNum > 0; --chainNum) {
      const Monsters next = GetMonsterList(monster->Host().Position().x, 1, monster);
      if (next.empty()) return;
      const ObjectHandle bolt = CreateBullet(monster->HitPoint(), next.front()->HitPoint());
      bolt->Require<BulletElectric>(".")->SetChainTarget(monster, next.front());
      monster = next.front();
    }
  }

  Monsters PrimaryTargets() const {
    return GetMonsterList(Host().Position().x, ToInt(Stats().GetBullet_line()), {});
  }

  // The best targets within range of x. Of the copies of one template, only the first counts.
  Monsters GetMonsterList(float x, int count, Handle<MonsterEntityObject> spared) const {
    const float range = Stats().GetAtk_dis();
    Monsters kinds;
    for (const auto& monster : CurrentBattle().GetMonsterList()) {
      if (!IsMonsterSelectable(monster) || GetHorizontalDistance(*monster, x) >= range) continue;
      const auto isCopy = [&name = monster->Host().name](const auto& listed) {
        return listed->Host().name == name;
      };
      if (std::ranges::none_of(kinds, isCopy)) kinds.push_back(monster);
    }
    std::erase(kinds, spared);
    Monsters best = SortTargetsByPriority(kinds, x);
    best.resize(std::clamp(count, 0, static_cast<int>(best.size())));
    return best;
  }

  void OnHit(const Hit& hit) override {
    static_cast<Projectile*>(hit.weapon)->RecycleBullet();
    PlayEffectAndRecycle(hit.monster.Host());
    if (Stats().GetParalysisBuff() && hit.monster.IsAlive()) Stun(hit.monster);
    Damage(hit);
  }

  void Stun(MonsterEntityObject& monster) const {
    monster.AddBuff(BuffId(BuffType::Xuanyun));
    monster.SetParalysisState(true, Stats().GetParalysisBuff());
    if (Stats().GetElementalVulnerableBuff()) monster.AddBuff(BuffId(BuffType::YuanSuYiShang));
  }

  float attackTimer = 0;
};

}  // namespace

REGISTER_COMPONENT(ElectricSkillAttack);

}  // namespace tarnwick
