// The third car's ultimate: lightning through every monster that is on screen ahead of it when it starts.

#include "battle/entity/damage_mng.h"
#include "battle/entity/entity.h"
#include "battle/skill/weapon_base.h"
#include "battle/ultimate/ultimate_bullet.h"
#include "battle/ultimate/ultimate_skill.h"
#include "battle/view/monster_entity_object.h"
#include "battle/view/target_priority.h"
#include "battle/weapon/lightning/tank3_uv_chain_lightning.h"
#include "battle/weapon/weapon_sound.h"
#include "battle/world/battle_world.h"
#include "battle/world/game_world_manager.h"
#include "engine/scene/fields.h"

namespace tarnwick {
namespace {

// Tests the right edge only; GetNearMonstars checks the other side against the start point.
// Without a ScreenArea the answer is false, so nothing is targeted or struck.
bool IsOnScreen(const MonsterEntityObject& monster) {
  const auto& area = CurrentBattle().ScreenArea;
  return area && monster.Host().Position().x < area->max.x;
}

// Chooses its targets once, in Fire, then strikes those still living at every interval until the
// timed stop. The targets are held twice: in a list shared with the lightning component, which
// draws them, and in nearMonsterList, which the strikes go through.
class Bullet_Tank3 final : public WeaponBase {
 public:
  void Fire(ObjectHandle startTrans, float duration, float interval) {
    // Ends a bolt that is still playing. Its pending stop would otherwise cut the new one short,
    // and its monsters would stay among the targets.
    OnStop();
    const auto monsters = GetNearMonstars(*startTrans);
    if (monsters.empty()) return;

    // Begins with one element, the start object, so the chain has an origin ahead of its first
    // monster.
    targets = std::make_shared<std::vector<ObjectHandle>>(1, startTrans);
    for (const auto& monster : monsters) {
      nearMonsterList.Add(monster);
      targets->push_back(monster->Host());
    }
    Electric().OnStartAnimation(targets, "4", duration);
    _stop = CallAfter(duration, {this, &Bullet_Tank3::OnStop});
    _interval = interval;
    // Counting from now puts the first strike one interval after the start.
    currentTime = Time::Now();
  }

 private:
  static WorldBase::Monsters GetNearMonstars(const SceneObject& startTrans) {
    const float startX = startTrans.Position().x;
    auto monsters = SortTargetsByPriority(CurrentBattle().GetMonsterList(), startX);
    // Erasing keeps the priority order of the rest, which is also their order in the chain.
    std::erase_if(monsters, [startX](const auto& monster) {
      return monster->Host().Position().x <= startX || !IsOnScreen(*monster);
    });
    return monsters;
  }

  Tank3UVChainLightning& Electric() const { return *Host().Require<Tank3UVChainLightning>("."); }

  // The object is active only while the lightning plays.
  void OnUpdate() override {
    if (Time::Now() - currentTime <= _interval) return;
    currentTime = Time::Now();
    OnAttackAction();
  }

  void OnAttackAction() {
    PlayWeaponSound(WeaponSound::Zap);
    for (const auto& monster : nearMonsterList.Living()) {
      // A target beyond the edge misses this strike but stays listed, so a later one can still
      // reach it.
      if (IsOnScreen(*monster)) OnAttack(*monster, *HostEntity, this, monster->Host().Position());
    }
    Reset();
  }

  void OnStop() {
    // Serves both the timer and a new Fire, so it cancels a call that may still be waiting.
    _stop.Stop();
    nearMonsterList.Clear();
    Electric().OnStop();
  }

  // The bolt's own list: it drops the monsters that are lost and empties it when it stops.
  Tank3UVChainLightning::Targets targets;
  TrackedMonsters nearMonsterList;
  RoutineHandle _stop;
  float _interval = 0;
  double currentTime = 0;
};

class Tank3ExSkill final : public UltimateSkill {
 public:
  // Unlike the other ultimates it does a boss no extra harm.
  void OnAttack(CommonEntityObject& kBeatenObject, CommonEntityObject& kAttackerObject, WeaponBase*,
                Vec2 collisionPoint) override {
    const Entity& car = *kAttackerObject.entity();
    DamageMng::HandleDamge({car.GetId(), kBeatenObject.entity()->GetId(), collisionPoint, car.GetATK()});
  }

  void Describe(Fields& fields) override {
    UltimateSkill::Describe(fields);
    fields("BulletTank3", BulletTank3);
  }

 private:
  void Launch(const cfg::bulletconfig::BulletConfig& row) override {
    // Has to precede Fire: it supplies the HostEntity that each strike dereferences and the skill
    // that turns strikes into damage.
    BulletTank3->Arm(*this);
    BulletTank3->Reset();
    // A HitCd of 0.2 and a HitNum of 5 keep the lightning playing for 1 second.
    BulletTank3->Fire(Host(), row.HitCd * static_cast<float>(row.HitNum), row.HitCd);
  }

  Handle<Bullet_Tank3> BulletTank3;
};

}  // namespace

REGISTER_COMPONENT(Bullet_Tank3);
REGISTER_COMPONENT(Tank3ExSkill);

}  // namespace tarnwick
