// The sixth car's ultimate: a wall of water that sweeps to the edge of the screen, each drop hitting all it
// passes. One wave without a body rides over the drops, so that the player sees surf rather than a stack.

#include "battle/ultimate/ultimate_bullet.h"
#include "battle/ultimate/ultimate_skill.h"
#include "battle/view/monster_entity_object.h"
#include "engine/scene/fields.h"

namespace tarnwick {
namespace {

class Bullet_Tank6 final : public UltimateBullet {
 public:
  void Init(const cfg::bulletconfig::BulletConfig& bulletConfig) {
    constexpr float kLongestFlight = 5;  // for a drop that was never on screen
    speed = bulletConfig.BulletSpeed;
    CallAfter(kLongestFlight, {this, &Bullet_Tank6::OnBecameInvisible});
  }

 private:
  void OnUpdate() override { Host().Translate({speed * Time::Delta(), 0}); }
  void OnBecameInvisible() override { Host().Destroy(); }

  void OnTriggerEnter(Collider& other) override {
    if (const auto monster = MonsterOf(other)) OnAttack(*monster, {});
  }

  float speed = 10;
};

class Tank6ExSkill final : public UltimateSkill {
 public:
  void Describe(Fields& fields) override {
    UltimateSkill::Describe(fields);
    fields("bulletCount", bulletCount);
  }

 private:
  void Launch(const cfg::bulletconfig::BulletConfig& bulletConfig) override {
    constexpr float kSpacing = 1.2f;
    const Vec2 startPoint = Host().Require("Points")->Position();
    LaunchSurf(startPoint, bulletConfig);
    for (int i = 0; i < bulletCount; ++i) {
      Spawn("Bullet_Tank6", startPoint + Vec2{0, kSpacing * i}, 1)
          ->Require<Bullet_Tank6>(".")
          ->Init(bulletConfig);
    }
  }

  // The wave is drawn once, over as many drops as it has by default, and grows or shrinks with their number.
  void LaunchSurf(Vec2 startPoint, const cfg::bulletconfig::BulletConfig& bulletConfig) {
    constexpr float kDropsDrawn = 12;
    Spawn("Bullet_Tank6Surf", startPoint, static_cast<float>(bulletCount) / kDropsDrawn)
        ->Require<Bullet_Tank6>(".")
        ->Init(bulletConfig);
  }

  int bulletCount = 12;
};

}  // namespace

REGISTER_COMPONENT(Bullet_Tank6);
REGISTER_COMPONENT(Tank6ExSkill);

}  // namespace tarnwick
