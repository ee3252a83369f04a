#include "battle/entity/skill_ids.h"
#include "battle/skill/equip_skill.h"
#include "battle/weapon/bullet.h"
#include "shell/table_manager.h"

namespace tarnwick {
namespace {

// The machine gun: one fast bullet an attack. With the skill of sustained fire, its shots build up stacks of
// extra attack, which fall back when it has stood idle.
class GunSkillAttack final : public EquipSkill {
 public:
  GunSkillAttack() : EquipSkill({.bulletPoolName = "Bullet_Gun", .effectPoolName = "BulletEffect_Gun"}) {}

 private:
  static constexpr int kMostStacks = 10;

  void Tick() override {
    isHave = isHave || ChosenSkill(SkillId::kGunSustainedFire);
    AttackWhenReady();
    if (isHave && !equipEntityObject->isFindTarget) CoolOff();
  }

  void CoolOff() {
    const auto* buff = Stats().GetPerpetualAttackBuff();
    buffTime += Time::Delta();
    if (!buff || buffTime < buff->BuffTime) return;
    buffTime = 0;
    buffCount = 1;
  }

  void AttackAction() override {
    if (!Target()) return;
    CreateBullet(Target()->HitPoint());
    PlayWeaponSound(WeaponSound::GunShot);
    if (isHave) CountShot();
  }

  void CountShot() {
    const int mergeId = equipEntityObject->GetEquipItem().weaponMerge->ID;
    const int shotsPerStack = AllTabs().TbSkill.Get(mergeId).TriggerValue.at(0);
    ++bulletCount;
    buffCount = shotsPerStack == 0 ? 0 : std::min(bulletCount / shotsPerStack, kMostStacks);
  }

  void OnHit(const Hit& hit) override {
    static_cast<Projectile*>(hit.weapon)->RecycleBullet();
    PlayEffectAndRecycle(hit.monster.HitPoint());
    const auto* buff = Stats().GetPerpetualAttackBuff();
    const float stackBonus = buff ? Percent(buff->BuffValue.at(0)) * static_cast<float>(buffCount) : 0;
    Damage(hit, FinalAtk(hit, stackBonus), RollCrit(hit.monster));
  }

  bool isHave = false;
  int bulletCount = 0;
  int buffCount = 0;   // stacks
  float buffTime = 0;  // seconds without a target, summed over all pauses
};

}  // namespace

REGISTER_COMPONENT(GunSkillAttack);

}  // namespace tarnwick
