#pragma once

#include <algorithm>

#include "battle/battle_test.h"
#include "battle/skill/bullet_manager.h"
#include "battle/weapon/projectile.h"
#include "engine/audio/audio_system.h"

namespace test {

// A quiet fight in which no piece lands a critical hit by chance.
class WeaponTest : public BattleTest {
 public:
  using Shot = engine::Handle<tarnwick::Projectile>;

  // Merge ids at level 1.
  static constexpr int kGun = 110001;
  static constexpr int kSoldier = 110101;
  static constexpr int kFlamer = 110201;
  static constexpr int kRocket = 110301;
  static constexpr int kPitcher = 110601;
  static constexpr int kCannon = 110701;
  static constexpr int kLaser = 110801;
  static constexpr int kShield = 110901;
  static constexpr int kTower = 111001;
  static constexpr int kMatrix = 111301;

  static constexpr engine::Vec2 kAhead{4, kGround};  // within every weapon's reach
  static constexpr float kEndless = 1e6;

  WeaponTest() {
    for (const auto& weapon : tarnwick::AllTabs().TbWeapon.DataList) Edit(weapon).CritRatio = 0;
  }

  // One that is too big to miss.
  static Monster AddGiant() { return AddDummy(kAhead, kEndless, kTallowhorn); }
  static void Kill(Monster monster) { Hurt(*monster->entity(), monster->entity()->GetHP()); }
  static float Attack(int piece = 0) { return Piece(piece).GetEntity()->GetATK(); }
  // The number that a skill's description quotes, as a fraction.
  static float ValueOf(int skillId) {
    return tarnwick::Percent(tarnwick::AllTabs().TbSkill.Get(skillId).WeaponValue.at(0).AttrNum);
  }

  // The projectiles, or other pooled things, that are out.
  template <class T = tarnwick::Projectile>
  static std::vector<engine::Handle<T>> Out() {
    auto found = tarnwick::CarGenerate::Instance()->BulletParent->GetAllInChildren<T>();
    std::erase_if(found, [](const auto& thing) { return !thing->IsActiveAndEnabled(); });
    return found;
  }

  // Plays on until a projectile is out.
  Shot AwaitShot() {
    RunUntil([] { return !Out().empty(); }, kPatience);
    return Out().at(0);
  }
  // Plays on until the monster is hurt, and gives what it lost in that frame.
  float AwaitHit(Monster monster) {
    const float before = HealthLost(monster);
    RunUntil([&] { return HealthLost(monster) > before; }, kPatience);
    return HealthLost(monster) - before;
  }
  // The number of projectiles that the next attack launches.
  int AwaitVolley() {
    int launched = 0;
    for (float time = 0; time < kPatience && launched == 0; time += kFrame) {
      const auto before = Out();
      Step();
      for (const Shot shot : Out()) launched += std::ranges::count(before, shot) == 0;
    }
    return launched;
  }

  static int LoopsPlaying() { return engine::Audio().CountPlaying("Audio/LaserLoop"); }

 private:
  static constexpr float kPatience = 8;
};

}  // namespace test
