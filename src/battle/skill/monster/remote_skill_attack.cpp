#include <deque>

#include "battle/movement/move_base.h"
#include "battle/skill/monster/bullet_pool.h"
#include "battle/skill/monster/common_skill_attack.h"
#include "battle/skill/monster/monster_weapons.h"
#include "battle/view/monster_entity_object.h"
#include "battle/world/battle_world.h"
#include "battle/world/game_world_manager.h"

namespace tarnwick {
namespace {

constexpr int kSpinningBullet = 9;

// Fires one shot at a point on the car's front. A beam lasts until the attack ends.
class RemoteSkillAttack : public CommonSkillAttack {
  void ShowWeapon() override {
    MonsterEntityObject& monster = *_commonEntityObject->GetMonsterEntityObject();
    const auto& bulletConfig = BulletOf(monster.Row());
    const BulletType type = GetType(monster.Row().AttackType);
    CanRotation = bulletConfig.ID == kSpinningBullet;
    monster.TargetPos = CurrentBattle().GetMonsterAttRangePos(Host().Position().y);

    const auto shot = BulletPool::Instance().Fire(*this, type, bulletConfig);
    if (monster.Row().MoveType == kFlies)
      shot->Host().SetRotation(AddRotation(Host().Position(), monster.TargetPos));
    if (type == BulletType::LaserBullet) laserShots.push_back(shot);
  }

  void CloseWeapon() override { RecycleNextLaser(); }

  // Takes back the oldest beam still out, so the beam of an attack that was broken off goes at the end of the
  // next attack, whose own beam then lasts until another attack ends or its time is up. A shot's weapon
  // component is made anew for each use, so a beam that has already ended tests false.
  void RecycleNextLaser() {
    while (!laserShots.empty()) {
      const Handle<MonsterWeapon> beam = laserShots.front();
      laserShots.pop_front();
      if (beam) {
        beam->RecylePool();
        return;
      }
    }
  }

  std::deque<Handle<MonsterWeapon>> laserShots;
};

}  // namespace

REGISTER_COMPONENT(RemoteSkillAttack);

}  // namespace tarnwick
