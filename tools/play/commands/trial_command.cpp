/*
 * Measures the damage each weapon does per second and per cell it takes up in the rack. Trial
 * picks the weapons and runs two fights for each, one against a lone boss and one against a crowd.
 * DamagePerCell starts such a fight, sets up the dummies, lets a minute pass and reads the damage
 * from the health they have lost.
 */
#include "battle/entity/monster_entity.h"
#include "battle/view/monster_entity_object.h"
#include "play/player/command.h"
#include "shell/table_manager.h"
#include "skirmish/skirmish.h"

namespace play {
namespace {

using namespace tarnwick;

constexpr double kTrialSeconds = 60;
// Far more than a weapon is meant to take off in one trial, since damage is read from lost health
// and can't exceed it.
constexpr float kDummyHealth = 1e6;
constexpr int kWalker = 11;
constexpr int kFlyer = 13;
constexpr int kBoss = 19;

struct Target {
  int monster;
  Vec2 position;
};

// Where monsters come to stand before a car that is parked at x = -3.
const std::vector<Target> kLoneBoss = {{kBoss, {5.5, -2.45}}};
const std::vector<Target> kCrowd = {{kWalker, {3, -2.4}}, {kWalker, {3.4, -2.8}}, {kWalker, {4.6, -2.5}},
                                    {kWalker, {6, -2.7}}, {kFlyer, {4.5, 4}},     {kFlyer, {5, 6.5}}};

double DamagePerCell(Player& player, int mergeId, const std::vector<Target>& targets) {
  const auto skirmish = Skirmish::Begin({.pieces = {mergeId}, .quiet = true});
  // The dummies are added after the start-up, so that time isn't part of the trial.
  player.Wait(Skirmish::kStartSeconds);
  std::vector<Handle<MonsterEntityObject>> dummies;
  dummies.reserve(targets.size());
  for (const auto& [monster, position] : targets)
    dummies.push_back(Skirmish::AddDummy(monster, position, kDummyHealth, monster == kBoss));
  player.Wait(kTrialSeconds);
  double damage = 0;
  for (const auto dummy : dummies)
    damage += dummy->GetMonsterEntity()->GetMaxHP() - dummy->GetMonsterEntity()->GetHP();
  const auto cells = static_cast<double>(skirmish->pieces.front().euipGridItems.size());
  // Rounds to one decimal: 5000 damage in 60 seconds with a piece of 4 cells is 20.83, given as
  // 20.8.
  return std::round(10 * damage / kTrialSeconds / cells) / 10;
}

// Gives each weapon, unmerged and without skills, a minute alone with each set of targets.
void Trial(Player& player, Arguments&, Answer& answer) {
  Skirmish::Begin({.quiet = true});  // which also loads the tables
  Answer& weapons = answer["weapons"] = Answer::array();
  int lastKind = 0;
  for (const auto& merge : AllTabs().TbWeaponMerge.DataList) {
    const auto& weapon = AllTabs().TbWeapon.Get(merge.Weaponid);
    // Takes the first row of each run with the same weapon: of the weapons 1, 1, 2 the first and
    // third rows are tried. The exchange stands first so that the weapon is remembered even when
    // its attack is zero.
    if (std::exchange(lastKind, merge.Weaponid) == merge.Weaponid || weapon.Atk == 0) continue;
    const double boss = DamagePerCell(player, merge.ID, kLoneBoss);
    const double crowd = DamagePerCell(player, merge.ID, kCrowd);
    weapons.push_back({{"name", weapon.Icon}, {"boss", boss}, {"crowd", crowd}});
  }
}

PLAY_COMMAND("trial", "", Trial);

}  // namespace
}  // namespace play
