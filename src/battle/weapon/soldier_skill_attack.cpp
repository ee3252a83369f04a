/*
 * Fires the soldier's bullets and decides at each contact whether the bullet goes on or ends.
 * Shoot stores the bounces on the bullet itself, so two bullets in the air count separately. OnHit
 * takes one off at each contact and either passes the bullet to Bounce, which starts it again with
 * Init, or recycles it.
 */
#include "battle/skill/equip_skill.h"
#include "battle/weapon/bullet.h"
#include "engine/scene/fields.h"

namespace tarnwick {
namespace {

// The soldier. While his bullet has bounces left, a contact hurts the next monster instead and sends the
// bullet on.
class SoldierSkillAttack final : public EquipSkill {
 public:
  SoldierSkillAttack()
      : EquipSkill({.bulletPoolName = "Bullet_Soldier", .effectPoolName = "BulletEffect_Soldier"}) {}

  void Describe(Fields& fields) override {
    EquipSkill::Describe(fields);
    fields("point1", point1);
  }

 private:
  void AttackAction() override {
    if (!Target()) return;
    PlayWeaponSound(WeaponSound::CannonShot);
    Shoot(Target()->HitPoint());
    // Any count above one adds a single bullet, so 5 fires two just as 2 does.
    if (Stats().GetBullet_num() > 1) Shoot(point1);
  }

  void Shoot(ObjectHandle targetPos) {
    // A chain of 3 stores 2: the first two contacts lower it to 1 and 0 and bounce, and the third
    // reaches -1 and ends the bullet.
    CreateBullet(targetPos)->Require<SoldierWeapon>(".")->jumpCount = ToInt(Stats().GetBulletChain()) - 1;
  }

  void OnHit(const Hit& hit) override {
    auto& bullet = dynamic_cast<SoldierWeapon&>(*hit.weapon);
    if (--bullet.jumpCount >= 0) return Bounce(bullet, hit);
    bullet.RecycleBullet();
    PlayEffectAndRecycle(hit.monster.HitPoint());
    Damage(hit);
  }

  void Bounce(SoldierWeapon& bullet, const Hit& hit) {
    // Two are asked for because the monster just hit may be one of them. If it is, the one left is
    // both hurt and flown at; if not, the first is hurt and the bullet flies at the second.
    auto jumpEntityObject = equipEntityObject->GetEnemyList(2);
    std::erase(jumpEntityObject, Handle<MonsterEntityObject>(hit.monster));
    if (jumpEntityObject.empty()) return;
    MonsterEntityObject& next = *jumpEntityObject.front();
    PlayEffectAndRecycle(next.HitPoint());
    Damage({next, hit.weapon, hit.point}, FinalAtk(hit), RollCrit(hit.monster));
    bullet.Init(equipEntityObject, this,
                BulletRequest(hit.monster.HitPoint(), jumpEntityObject.back()->HitPoint()));
  }

  ObjectHandle point1;  // where a second bullet goes
};

}  // namespace

REGISTER_COMPONENT(SoldierSkillAttack);

}  // namespace tarnwick
