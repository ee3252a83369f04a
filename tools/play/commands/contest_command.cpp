#include "battle/entity/player_entity.h"
#include "battle/view/monster_entity_object.h"
#include "battle/view/player_entity_object.h"
#include "battle/world/battle_world.h"
#include "battle/world/game_world_manager.h"
#include "play/player/command.h"
#include "skirmish/skirmish.h"

namespace play {
namespace {

using namespace tarnwick;

constexpr double kStepSeconds = 0.25;
constexpr double kLongestNode = 120;
constexpr float kMostOil = 100;
constexpr int kCrowd = 5;

// The oil as the battle screen keeps it: a gain each second, spent on the ultimate, which then cools down.
class OilTank {
 public:
  explicit OilTank(const PlayerEntity& car)
      : _gain(car.GetOilRecoveryCount()),
        _price(static_cast<float>(car.GetUseOilCount())),
        _coolDown(car.GetBigMoveCd()) {}

  void Tick(double seconds) {
    _sinceGain += seconds;
    _sinceFired += seconds;
    for (; _sinceGain >= 1; _sinceGain -= 1) _oil = std::min(_oil + _gain, kMostOil);
  }

  bool IsReady() const { return _oil >= _price && _sinceFired > _coolDown; }

  void Spend() {
    _oil -= _price;
    _sinceFired = 0;
  }

 private:
  float _gain;
  float _price;
  double _coolDown;
  float _oil = 0;
  double _sinceGain = 0;
  double _sinceFired = std::numeric_limits<double>::infinity();
};

// As a sensible player fires it: at a boss or a crowd.
bool IsUltimateWorthFiring() {
  const auto& monsters = CurrentBattle().GetMonsterList();
  const auto living = std::ranges::count_if(monsters, [](auto monster) { return monster->IsAlive(); });
  return living >= kCrowd ||
         std::ranges::any_of(monsters, [](auto monster) { return monster->IsAlive() && monster->isBoss; });
}

struct NodeResult {
  bool won = false;
  double seconds = 0;
  double health = 0;  // per cent, as the node ended
  int ultimates = 0;
};

NodeResult PlayNode(Player& player, const Skirmish& skirmish) {
  const int endsBefore = skirmish.preparations + skirmish.settlements;
  OilTank oil(*CurrentBattle().GetPlayerEntity());
  NodeResult result;
  while (result.seconds < kLongestNode) {
    // Between nodes the car is gone from the world for a moment; only a wreck ends the contest.
    const PlayerEntity* now = CurrentBattle().GetPlayerEntity();
    if ((now && now->IsDead) || skirmish.reviveAnswer) return result;
    if (skirmish.preparations + skirmish.settlements > endsBefore) {
      result.won = true;
      return result;
    }
    if (now) result.health = std::round(100 * now->GetHP() / now->GetMaxHP());
    oil.Tick(kStepSeconds);
    if (now && CurrentBattle().GetGameStart() && oil.IsReady() && IsUltimateWorthFiring()) {
      CurrentBattle().GetPlayerEntityObject()->StartSkill();
      oil.Spend();
      ++result.ultimates;
    }
    player.Wait(kStepSeconds);
    result.seconds += kStepSeconds;
  }
  Fail("node {} neither ended nor wrecked the car in {} s", CurrentBattle().GetWaveNum(), kLongestNode);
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
