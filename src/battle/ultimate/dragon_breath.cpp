// The second car's ultimate: a cone of fire ahead of it for as long as its effect plays.

#include "battle/ultimate/ultimate_bullet.h"
#include "battle/ultimate/ultimate_skill.h"
#include "battle/view/monster_entity_object.h"
#include "engine/physics/collider.h"
#include "engine/scene/fields.h"

namespace tarnwick {
namespace {

class Bullet_Tank2 final : public UltimateBullet {
 public:
  void Init(const cfg::bulletconfig::BulletConfig& bulletConfig) {
    _interval = bulletConfig.HitCd;
    monsters.Clear();
    Host().SetActive(true);
    Area().SetEnabled(true);
    PlayEffect("attack", {this, &Bullet_Tank2::Complete});
  }

 private:
  Collider& Area() const { return *Host().Require<PolygonCollider>("."); }

  // Every monster inside feeds the timer, so a crowd burns faster; and one that has been inside goes on
  // burning.
  void OnTriggerStay(Collider& other) override {
    const auto monster = MonsterOf(other);
    if (!monster) return;
    monsters.Add(monster);
    timer += Time::Delta();
    if (timer < _interval) return;
    timer = 0;
    for (const auto& victim : monsters.Living()) OnAttack(*victim, Area().ClosestPoint(Host().Position()));
  }

  void Complete() { Area().SetEnabled(false); }

  TrackedMonsters monsters;
  float _interval = 0;
  float timer = 0;
};

class Tank2ExSkill final : public UltimateSkill {
 public:
  void Describe(Fields& fields) override {
    UltimateSkill::Describe(fields);
    fields("bullet", bullet);
  }

 private:
  void Launch(const cfg::bulletconfig::BulletConfig& bulletConfig) override { bullet->Init(bulletConfig); }

  Handle<Bullet_Tank2> bullet;
};

}  // namespace

REGISTER_COMPONENT(Bullet_Tank2);
REGISTER_COMPONENT(Tank2ExSkill);

}  // namespace tarnwick
