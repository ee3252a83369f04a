// The fourth car's ultimate: a force field that rams each monster entering it, while a buff shields the car.

#include "battle/entity/player_entity.h"
#include "battle/ultimate/ultimate_bullet.h"
#include "battle/ultimate/ultimate_skill.h"
#include "battle/view/monster_entity_object.h"
#include "battle/world/battle_world.h"
#include "battle/world/game_world_manager.h"
#include "engine/physics/collider.h"
#include "engine/scene/fields.h"

namespace tarnwick {
namespace {

// One hit falls per entry: a monster that stays in the field takes no more until it leaves and
// comes in again.
class Bullet_Tank4 final : public UltimateBullet {
 public:
  void Init() {
    const PlayerEntity& car = *CurrentBattle().GetPlayerEntity();
    // The id is kept so that Complete can take the buff off without asking the battle for the car
    // again.
    _carId = car.GetId();
    // The returned guid names this one buff, and Complete needs it to remove what was added here.
    guid = WorldBase::AddBuff(car.GetCarBuffID(), _carId, _carId);
    Host().SetActive(true);
    // The length of this animation is the length of the ultimate, since its end calls Complete,
    // which drops the buff and hides the field.
    PlayEffect("stand", {this, &Bullet_Tank4::Complete});
  }

 private:
  void OnTriggerEnter(Collider& other) override {
    if (const auto monster = MonsterOf(other))
      OnAttack(*monster, Host().Get<Collider>()->ClosestPoint(Host().Position()));
  }

  void Complete() {
    WorldBase::RemoveBuff(_carId, guid);
    Host().SetActive(false);
  }

  EntityId _carId = 0;
  BuffGuid guid = kNoBuffGuid;
};

class Tank4ExSkill final : public UltimateSkill {
 public:
  void Describe(Fields& fields) override {
    UltimateSkill::Describe(fields);
    fields("bullet", bullet);
  }

 private:
  void Launch(const cfg::bulletconfig::BulletConfig&) override { bullet->Init(); }

  Handle<Bullet_Tank4> bullet;
};

}  // namespace

REGISTER_COMPONENT(Bullet_Tank4);
REGISTER_COMPONENT(Tank4ExSkill);

}  // namespace tarnwick
