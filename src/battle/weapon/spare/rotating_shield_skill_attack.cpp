#include "battle/skill/equip_skill.h"
#include "battle/weapon/projectile.h"
#include "battle/weapon/weapon_sound.h"
#include "framework/game_util.h"

namespace tarnwick {
namespace {

// Throws a shield that ends at its first hit. Of all that adds to an attack, only the bonus against bosses
// counts.
class RotatingShieldSkillAttack final : public EquipSkill {
 public:
  RotatingShieldSkillAttack()
      : EquipSkill({.bulletPoolName = "Bullet_RotatingShield",
                    .effectPoolName = "BulletEffect_RotatingShield",
                    .rangeIgnoresScale = true}) {}

  // Its pools keep their idle objects until the next start, so the piece's own exit, which clears them, is
  // passed over on purpose.
  void SkillExit() override { SkillInfo::SkillExit(); }  // NOLINT(bugprone-parent-virtual-call): see above

 private:
  void AttackAction() override {
    if (!Target()) return;
    CreateBullet(Target()->HitPoint());
    PlayWeaponSound(WeaponSound::GunShot);
  }

  void OnHit(const Hit& hit) override {
    static_cast<Projectile*>(hit.weapon)->RecycleBullet();
    PlayEffectAndRecycle(hit.monster.Host());
    const float attack = Stats().GetATK() * (hit.monster.isBoss ? Stats().GetAtk_boss_add() + 1 : 1);
    Damage(hit, attack, GameUtil::IsTriggerCriticalStrike(Stats().GetCrit_ratio()));
  }
};

}  // namespace

REGISTER_COMPONENT(RotatingShieldSkillAttack);

}  // namespace tarnwick
