/*
 * Draws a bolt between two points and turns it into a hit after a short delay. SetChainTarget puts
 * the object at the shot start, lays the arc's four control points and schedules DelayAttack;
 * until then OnUpdate may recycle the bolt.
 */
#include "battle/weapon/lightning/bullet_electric.h"

#include "battle/view/equip_entity_object.h"
#include "battle/view/monster_entity_object.h"
#include "battle/weapon/lightning/lightning_arc.h"

namespace tarnwick {
namespace {

constexpr float kStrikeDelay = 0.2f;
constexpr float kLongBolt = 3;
constexpr float kLongBoltThickness = 0.25f;
// From the bolt's middle to the two points that bend it.
constexpr Vec2 kFirstBend{0, 2};
constexpr Vec2 kSecondBend{1, 1};

}  // namespace

REGISTER_COMPONENT(BulletElectric);

void BulletElectric::SetChainTarget(Handle<MonsterEntityObject> origin, Handle<MonsterEntityObject> struck) {
  originTarget = origin;
  target = struck;
  Host().SetLocalRotation(equipEntityObject->ShotStart()->LocalRotation());
  Host().SetPosition(equipEntityObject->ShotStart()->Position());
  // The ends are turned into local space, so the object's rotation and position have to be set
  // before this.
  TrackTarget();
  CallAfter(kStrikeDelay, {this, &BulletElectric::DelayAttack});
}

void BulletElectric::TrackTarget() {
  const Vec2 start = Host().ToLocal(ItemData.startPos->Position());
  const Vec2 end = Host().ToLocal(target->HitPoint()->Position());
  const Vec2 middle = (start + end) / 2.f;
  Host().Require("StartPos")->SetLocalPosition(start);
  Host().Require("EndPos")->SetLocalPosition(end);
  // From (0, 0) to (4, 0) the middle is (2, 0), and the bends lie at (2, 2) and (3, 1).
  Host().Require("BezierPos1")->SetLocalPosition(middle + kFirstBend);
  Host().Require("BezierPos2")->SetLocalPosition(middle + kSecondBend);
  if (Distance(start, end) > kLongBolt)
    Host().Require<LightningArc>("Electric")->Thickness = kLongBoltThickness;
}

void BulletElectric::DelayAttack() {
  if (!target || !HostEntity) return RecycleBullet();
  OnAttack(*target, *HostEntity, this, target->HitPoint()->Position());
}

void BulletElectric::OnUpdate() {
  if ((originTarget && !originTarget->IsAlive()) || (target && !target->IsAlive())) RecycleBullet();
}

// A reused bolt must not carry its monsters or a pending strike into its next use.
void BulletElectric::OnDisable() {
  target = originTarget = {};
  StopRoutines(this);
}

}  // namespace tarnwick
