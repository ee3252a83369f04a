// The first car's ultimate: a volley of shells that arc ahead and burst, the last one twice the size.

#include "battle/entity/entity.h"
#include "battle/ultimate/ultimate_bullet.h"
#include "battle/ultimate/ultimate_skill.h"
#include "battle/view/monster_entity_object.h"
#include "battle/weapon/weapon_sound.h"
#include "engine/animation/tween.h"
#include "engine/animation/world_skeleton.h"
#include "engine/core/random.h"
#include "engine/physics/physics_world.h"
#include "engine/scene/fields.h"
#include "framework/library/bezier_utils.h"

namespace tarnwick {
namespace {

// A shell has two phases split by isFlightEnd: it flies as a spinning sprite, then stands still
// while the effect plays. Nothing resets the flag, because Complete destroys the object and each
// shell is a fresh copy.
class Bullet_Tank1 final : public UltimateBullet {
 public:
  // The flight takes a second however far it goes.
  void Init(Vec2 target, float radius, int index) {
    constexpr float kArcHeight = 10;
    attackRadius = radius;
    // Raises each burst by its place in the volley, so that overlapping bursts do not share one
    // sorting order.
    effect->sortingOrder += index;
    ChangeSkeleton(false);
    tweener = TweenPath(Host(), BezierUtils::ArcPoints(Host().Position(), kArcHeight, target), 1)
                  .Ease(Easing::Linear);
  }

  void Describe(Fields& fields) override {
    UltimateBullet::Describe(fields);
    fields("sprite", sprite);
  }

 private:
  static constexpr float rotateSpeed = -240;
  static constexpr float kGroundLine = -2.3f;

  void OnUpdate() override {
    if (isFlightEnd) return;
    sprite->SetLocalRotation(sprite->LocalRotation() + rotateSpeed * Time::Delta());
    // Touching a monster, reaching the ground line or coming to the end of the path each sets the
    // shell off, whichever happens first.
    if (Host().Position().y <= kGroundLine || !tweener.IsAlive()) Explode();
  }

  void OnTriggerEnter(Collider& other) override {
    if (MonsterOf(other)) Explode();
  }

  void ChangeSkeleton(bool exploding) {
    sprite->SetActive(!exploding);
    effect->Host().SetActive(exploding);
  }

  void Explode() {
    // A monster can still touch the shell after it has burst and bring it here again; the exchange
    // keeps the sound to the first time.
    if (!std::exchange(isFlightEnd, true)) PlayWeaponSound(WeaponSound::ShellBurst);
    ChangeSkeleton(true);
    // Stops the shell where it burst, because DetectEnemy takes its position as the centre of the
    // blast.
    tweener.Pause();
    // Damage waits for the event inside the animation, not for the moment of contact.
    PlayEffect("attack", {this, &Bullet_Tank1::Complete}, {this, &Bullet_Tank1::DetectEnemy});
  }

  void DetectEnemy() {
    LogInfo("AAA_动画事件触发");
    const Vec2 center = Host().Position();
    for (const auto& collider : Physics().OverlapCircleAll(center, attackRadius, MaskOf("Monster"))) {
      if (const auto monster = MonsterOf(*collider)) OnAttack(*monster, collider->ClosestPoint(center));
    }
  }

  void Complete() {
    LogInfo("AAA_动画播放结束");
    Host().Destroy();
  }

  ObjectHandle sprite;
  float attackRadius = 0;
  Tween tweener;
  bool isFlightEnd = false;
};

class Tank1ExSkill final : public UltimateSkill {
  using Row = cfg::bulletconfig::BulletConfig;

  void Launch(const Row& bulletConfig) override {
    // The routine goes on after Launch has returned, so the row it points to has to outlive the
    // last shell.
    StartRoutine(this, Volley(&bulletConfig, _commonEntityObject->entity()->GetBullet_num()));
  }

  Routine Volley(const Row* bulletConfig, int bulletNum) {
    constexpr float kLongestPause = 0.2f;
    // Stays above the other indices for volleys of up to 11 shells, whose small ones run from 0 to
    // 9.
    constexpr int kLastIndex = 10;
    // A count of 5 gives four shells of size 1 with indices 0 to 3, then the big one. A count of 1
    // or less skips the loop, and the big one still flies.
    for (int index = 0; index < bulletNum - 1; ++index) {
      CreateShell(*bulletConfig, 1, index);
      co_await WaitSeconds(Random::Range(0.f, kLongestPause));
    }
    CreateShell(*bulletConfig, 2, kLastIndex);
  }

  // It aims below the road, so that it always meets the ground.
  void CreateShell(const Row& bulletConfig, float size, int index) {
    constexpr int kNearest = 5;
    constexpr int kFarthest = 14;
    constexpr float kDepth = -2.5f;
    // Measured from the parent, not from the muzzle: with the parent at x = 3 the shell comes down
    // between x = 8 and x = 17.
    const Vec2 target =
        Host().Parent()->Position() + Vec2{Random::RangeInclusive(kNearest, kFarthest), kDepth};
    // Only the object grows with size. The blast radius is Boomrange for the last shell too.
    Spawn("Bullet_Tank1", Host().Position(), bulletConfig.SizeValue * size)
        ->Require<Bullet_Tank1>(".")
        ->Init(target, bulletConfig.Boomrange, index);
  }
};

}  // namespace

REGISTER_COMPONENT(Bullet_Tank1);
REGISTER_COMPONENT(Tank1ExSkill);

}  // namespace tarnwick
