#include "battle/skill/equip_skill.h"
#include "battle/weapon/weapon_sound.h"

namespace tarnwick {
namespace {

// The pitching machine.
class PitchingMachineAttack final : public EquipSkill {
 public:
  PitchingMachineAttack()
      : EquipSkill({.bulletPoolName = "PitchingMachine_Bullet", .effectPoolName = "BulletEffect_Pitching"}) {}

 private:
  static constexpr int kExtraBallSkill = 110601;
  static constexpr int kThrowsPerExtraBall = 3;

  void AttackAction() override {
    if (!Target()) return;
    const int balls = Stats().GetBullet_num() + Check110601Skill();
    for (int i = 0; i < balls; ++i) CreateBullet(Target()->HitPoint());
    if (balls > 0) PlayWeaponSound(WeaponSound::BallThrow);
  }

  // The skill's row adds a ball to every throw. This takes it away again from two throws of three.
  int Check110601Skill() {
    if (!ChosenSkill(kExtraBallSkill)) return 0;
    _110601SkillCount = (_110601SkillCount + 1) % kThrowsPerExtraBall;
    return _110601SkillCount == 0 ? 0 : -1;
  }

  void OnHit(const Hit& hit) override {
    Damage(hit);
    PlayEffectAndRecycle(hit.monster.Host());
  }

  int _110601SkillCount = 0;
};

}  // namespace

REGISTER_COMPONENT(PitchingMachineAttack);

}  // namespace tarnwick
