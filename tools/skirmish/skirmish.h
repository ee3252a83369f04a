#pragma once

#include <optional>
#include <vector>

#include "battle/grid/grid.h"
#include "ui/battle/damage_number_screens.h"

namespace tarnwick {

class MonsterEntityObject;

struct SkirmishSetup {
  std::vector<int> pieces;  // merge ids; each goes to the first place that is free, from the bottom left
  int chapter = 1;
  int node = 1;
  int car = 1001;
  bool endless = false;
  // No monster comes unasked, the node never ends by itself and the car stays where it has driven in. This
  // rewrites the node's wave row for the rest of the run.
  bool quiet = false;
};

// A fight without windows, for tests, pictures and benchmarks. It stands in for the screens: it hands over
// the grid, reports the play area, shows the floating numbers and notes whatever else the world wanted shown.
class Skirmish final : public DamageNumberScreens {
 public:
  struct Hit {
    int amount;
    bool alarming;
    bool operator==(const Hit&) const = default;
  };

  // From a node's start until the car has arrived and the monsters come.
  static constexpr float kStartSeconds = 2.1f;

  // Loads the battle scene and begins a run. It first starts the managers and hubs that are not there yet.
  static std::shared_ptr<Skirmish> Begin(const SkirmishSetup& setup);
  // Adds a monster of that row at the row's own strength, at `position` or else where a wave would put it.
  static Handle<MonsterEntityObject> AddMonster(int id, std::optional<Vec2> position = {},
                                                bool isBoss = false);
  // A target that never moves or attacks, with that much health.
  static Handle<MonsterEntityObject> AddDummy(int id, Vec2 position, float health, bool isBoss = false);

  // Does what the preparation screen's start button does.
  void StartNode();

  void ShowFight() override;
  void ShowPreparation() override { ++preparations; }
  void ShowBossWarning() override { ++bossWarnings; }
  void ShowSkillChoice() override { ++skillChoices; }
  void ShowRevive(const ReviveAnswer& answer) override { reviveAnswer = answer; }
  void ShowSettlement() override { ++settlements; }
  void ShowDamage(Vec2 worldPoint, int amount, bool alarming) override;

  std::vector<PlacedEquip> pieces;  // for the next StartNode, which unlocks the cells that they cover

  int preparations = 0;
  int bossWarnings = 0;
  int skillChoices = 0;
  int settlements = 0;
  std::optional<ReviveAnswer> reviveAnswer;  // once a revive has been offered
  std::vector<Hit> hits;

 private:
  bool _quiet = false;
};

}  // namespace tarnwick
