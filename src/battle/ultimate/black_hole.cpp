// The fifth car's ultimate: a vortex that grinds the monsters in it, and pulls in all but bosses, beams and
// lobs.

#include "battle/skill/monster/monster_weapons.h"
#include "battle/skill/monster/shot_motions.h"
#include "battle/ultimate/drag_move_to_target.h"
#include "battle/ultimate/ultimate_bullet.h"
#include "battle/ultimate/ultimate_skill.h"
#include "battle/view/monster_entity_object.h"
#include "engine/physics/collider.h"

namespace tarnwick {
namespace {

class Bullet_Tank5 final : public UltimateBullet {
 public:
  void Init(const cfg::bulletconfig::BulletConfig& bulletConfig) {
    _interval = bulletConfig.HitCd;
    PlayEffect("attack", {this, [this] { Host().Destroy(); }});
  }

 private:
  void OnTriggerEnter(Collider& other) override {
    if (const auto monster = MonsterOf(other)) {
      _monsterEntityObjects.Add(monster);
      if (!monster->isBoss) Pull(monster->Host());
    } else if (const auto motion = GetGunBaseMotion(other.Host())) {
      if (!IsPulledIn(*motion)) return;
      motion->SetEnabled(false);
      Pull(motion->Host());
    }
  }

  void OnTriggerExit(Collider& other) override {
    if (const auto monster = MonsterOf(other)) _monsterEntityObjects.Remove(monster);
  }

  void OnUpdate() override {
    if (Time::Now() - _currTime <= _interval) return;
    _currTime = Time::Now();
    for (const auto& monster : _monsterEntityObjects.Living()) OnAttack(*monster, {});
  }

  // The row of the monster that fired says whether its shots are plain (0 or 1), which are pulled in, or
  // beams and lobs, which are not. A shot whose monster is gone is left alone.
  static bool IsPulledIn(const GunBaseMotion& motion) {
    const auto weapon = motion.Host().Get<MonsterWeapon>();
    if (!weapon || !weapon->HostEntity) return false;
    const auto monster = weapon->HostEntity->Host().Get<MonsterEntityObject>();
    if (!monster || !monster->entity()) return false;
    const int attackType = monster->Row().AttackType;
    return attackType == 0 || attackType == 1;
  }
  static Handle<GunBaseMotion> GetGunBaseMotion(const SceneObject& go) {
    return go.GetInParents<GunBaseMotion>();
  }
  void Pull(SceneObject& object) { object.GetOrAdd<DragMoveToTarget>()->StartMove(Host()); }

  TrackedMonsters _monsterEntityObjects;
  float _interval = 0;
  double _currTime = 0;
};

class Tank5ExSkill final : public UltimateSkill {
  void Launch(const cfg::bulletconfig::BulletConfig& bulletConfig) override {
    constexpr float kScale = 0.056f;
    Spawn("Bullet_Tank5", Host().Position(), kScale)->Require<Bullet_Tank5>(".")->Init(bulletConfig);
  }
};

}  // namespace

REGISTER_COMPONENT(Bullet_Tank5);
REGISTER_COMPONENT(Tank5ExSkill);

}  // namespace tarnwick
