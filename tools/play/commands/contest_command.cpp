#include "battle/entity/player_entity.h"
#include "battle/view/monster_entity_object.h"
#include "battle/view/player_entity_object.h"
#include "battle/world/battle_world.h"
#include "battle/world/game_world_manager.h"
#include "play/bot/screens.h"
#include "play/player/command.h"
#include "play/player/player.h"
#include "skirmish/skirmish.h"
#include "ui/battle/hud/oil_tank.h"

namespace play {
namespace {

using namespace tarnwick;

constexpr int kLongestNodeSeconds = 120;

struct NodeResult {
  bool won = false;
  double seconds = 0;
  double health = 0;  // per cent, as the node ended
  int ultimates = 0;
};

// Steps a frame at a time, as the battle screen watches the oil, so that the ultimate comes as often as a
// player could fire it.
NodeResult PlayNode(Player& player, const Skirmish& skirmish) {
  const int endsBefore = skirmish.preparations + skirmish.settlements;
  OilTank oil;
  oil.Fit(*CurrentBattle().GetPlayerEntity());
  oil.Start(0, true, Time::Now());
  NodeResult result;
  for (int frame = 0; frame < kLongestNodeSeconds * Player::kFramesPerSecond; ++frame) {
    result.seconds = static_cast<double>(frame) / Player::kFramesPerSecond;
    // Between nodes the car is gone from the world for a moment; only a wreck ends the contest.
    const PlayerEntity* now = CurrentBattle().GetPlayerEntity();
    if ((now && now->IsDead) || skirmish.reviveAnswer) return result;
    if (skirmish.preparations + skirmish.settlements > endsBefore) {
      result.won = true;
      return result;
    }
    if (now) result.health = std::round(100 * now->GetHP() / now->GetMaxHP());
    oil.Recover(Time::Now());
    if (now && CurrentBattle().GetGameStart() && oil.IsReady(Time::Now()) && IsUltimateWorthFiring()) {
      CurrentBattle().GetPlayerEntityObject()->StartSkill();
      oil.Spend(Time::Now());
      ++result.ultimates;
    }
    player.Step();
  }
  Fail("node {} neither ended nor wrecked the car in {} s", CurrentBattle().GetWaveNum(),
       kLongestNodeSeconds);
}

// Plays on from a `fight` until the car is wrecked, the run is over or that many nodes are passed, starting
// each node with the same pieces at full health and choosing no skills, so that only the car and its
// upgrades tell two contests apart.
void Contest(Player& player, Arguments& arguments, Answer& answer) {
  const int most = arguments.IsEmpty() ? std::numeric_limits<int>::max() : arguments.Integer();
  auto* skirmish = dynamic_cast<Skirmish*>(&Screens());
  if (skirmish) skirmish->reviveAnswer.reset();
  if (!skirmish || !CurrentBattle().GetPlayerEntity()) Fail("no fight has begun");
  Answer& nodes = answer["nodes"] = Answer::array();
  int passed = 0;
  for (bool going = true; going && passed < most;) {
    const int wave = CurrentBattle().GetWaveNum();
    const int settlements = skirmish->settlements;
    const NodeResult node = PlayNode(player, *skirmish);
    nodes.push_back({{"wave", wave},
                     {"won", node.won},
                     {"seconds", node.seconds},
                     {"health", node.health},
                     {"ultimates", node.ultimates}});
    passed += node.won;
    going = node.won && skirmish->settlements == settlements;
    if (going && passed < most) {
      skirmish->StartNode();
      player.Wait(Skirmish::kStartSeconds);
    }
  }
  answer["passed"] = passed;
}

PLAY_COMMAND("contest", "[NODES]", Contest);

}  // namespace
}  // namespace play
