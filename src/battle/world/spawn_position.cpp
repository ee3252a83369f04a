/*
 * Picks a spawn point by drawing candidates and testing them. GetInitPos gathers the positions of
 * the living monsters, draws points measured from the screen edge or the car, and returns the
 * first that keeps its spacing. If none does, the candidate whose nearest neighbour is farthest
 * away wins. The battle's IsBossComing flag switches the distances, the spacing and the number of
 * tries together.
 */
#include "battle/world/spawn_position.h"

#include <cfloat>

#include "battle/movement/monster_moves.h"
#include "battle/view/monster_entity_object.h"
#include "battle/view/player_entity_object.h"
#include "battle/world/battle_world.h"
#include "battle/world/game_world_manager.h"
#include "engine/core/random.h"

namespace tarnwick {
namespace {

using Monster = cfg::monster::Monster;

struct Span {
  float Draw() const { return Random::Range(min, max); }

  float min;
  float max;
};

constexpr int SpawnSampleCount = 8;
// Twice the usual tries, because the wider boss-phase spacing below turns down more candidates.
constexpr int BossPhaseSpawnSampleCount = 16;
constexpr Span SpawnDistance{5, 10};
constexpr Span BossPhaseGroundOffscreenDistance{0.8f, 2.2f};
constexpr Span BossPhaseMovingFlyingOffscreenDistance{1.2f, 2.8f};
constexpr Span BossPhaseStaticFlyingAttackRangeRatio{0.85f, 0.95f};
constexpr float BossPhaseStaticFlyingMinDistance = 2;
constexpr float SpawnMinHorizontalSpacing = 1.5f;
constexpr float SpawnMinVerticalSpacing = 1.8f;
constexpr float BossPhaseSpawnMinHorizontalSpacing = 3;
constexpr float BossPhaseSpawnMinVerticalSpacing = 2.8f;

bool IsBossPhaseSpawnActive(const BattleWorld& world) { return world.IsBossComing; }

// Asks the view for its actual move, because kFlies in the row's MoveType covers both moving and
// hovering flyers.
bool IsMovingFlyingMonster(const MonsterEntityObject& monster) {
  return bool(monster.getMove().As<FlyMove>());
}

// A hovering monster appears already within its reach of the car.
float GetBossPhaseFlyingSpawnBaseX(const BattleWorld& world, float rightEdge,
                                   const MonsterEntityObject& monster, const Monster& row) {
  if (IsMovingFlyingMonster(monster)) return rightEdge + BossPhaseMovingFlyingOffscreenDistance.Draw();
  const auto car = world.GetPlayerEntityObject();
  if (!car) return rightEdge;
  const float reach = std::max(row.AtkDistance, BossPhaseStaticFlyingMinDistance);
  // With AtkDistance 10 the offset is 8.5 to 9.5. With 2 the product is 1.7 to 1.9, which the
  // outer max lifts to 2.
  return car->Host().Position().x +
         std::max(BossPhaseStaticFlyingMinDistance, reach * BossPhaseStaticFlyingAttackRangeRatio.Draw());
}

// Just beyond `rightEdge`, the right edge of what the camera shows, or nearer the car while a boss comes.
// The height and then the usual distance are drawn for every candidate, the boss's phase too, so that a
// seeded fight draws the same numbers in the same order whatever the phase.
Vec2 CreateSpawnCandidate(const BattleWorld& world, float rightEdge, const MonsterEntityObject& monster,
                          const Monster& row) {
  // A row with fewer than two altitudes spawns at height 0.
  const float y =
      row.StartAltitude.size() >= 2 ? Random::Range(row.StartAltitude[0], row.StartAltitude[1]) : 0;
  const float distance = SpawnDistance.Draw();
  if (!IsBossPhaseSpawnActive(world)) return {rightEdge + distance, y};
  if (row.MoveType == kFlies) return {GetBossPhaseFlyingSpawnBaseX(world, rightEdge, monster, row), y};
  return {rightEdge + BossPhaseGroundOffscreenDistance.Draw(), y};
}

bool IsMonsterValidForSpawnSpacing(Handle<MonsterEntityObject> monster) {
  return monster && monster->IsAlive();
}

float CalculateNearestMonsterDistanceSqr(Vec2 candidatePos, const std::vector<Vec2>& monsters) {
  float nearest = FLT_MAX;
  for (const Vec2& monster : monsters)
    nearest = std::min(nearest, glm::dot(monster - candidatePos, monster - candidatePos));
  return nearest;
}

bool IsSpawnPositionSafe(Vec2 candidatePos, const std::vector<Vec2>& monsters, bool isBossPhase) {
  const Vec2 spacing = isBossPhase
                           ? Vec2{BossPhaseSpawnMinHorizontalSpacing, BossPhaseSpawnMinVerticalSpacing}
                           : Vec2{SpawnMinHorizontalSpacing, SpawnMinVerticalSpacing};
  // A neighbour is too close only when both gaps are under their limits. Gaps of 1 across and 2 up
  // pass in the normal phase, since 2 is not under 1.8, but fail in the boss phase, where the
  // limits are 3 and 2.8.
  return std::ranges::none_of(monsters, [&](Vec2 monster) {
    return std::abs(monster.x - candidatePos.x) < spacing.x &&
           std::abs(monster.y - candidatePos.y) < spacing.y;
  });
}

}  // namespace

Vec2 GetInitPos(const MonsterEntityObject& monsterEntityObject, const Monster& monsterCfg) {
  const BattleWorld& world = CurrentBattle();
  // Without a known play area there is no edge to measure from, and the result is the origin.
  if (!world.ScreenArea) return {};
  const float rightEdge = world.ScreenArea->max.x;
  std::vector<Vec2> others;
  // Dying monsters stay listed until they are removed, so they are filtered out here and do not
  // block a place.
  for (const auto& monster : world.GetMonsterList()) {
    if (IsMonsterValidForSpawnSpacing(monster)) others.push_back(monster->Host().Position());
  }

  const bool isBossPhase = IsBossPhaseSpawnActive(world);
  Vec2 best;
  // Lower than a squared distance can be, so the first rejected candidate becomes best even if it
  // sits exactly on a neighbour.
  float bestDistance = -1;
  for (int tries = isBossPhase ? BossPhaseSpawnSampleCount : SpawnSampleCount; tries > 0; --tries) {
    const Vec2 candidate = CreateSpawnCandidate(world, rightEdge, monsterEntityObject, monsterCfg);
    // With no neighbours the first candidate passes at once.
    if (IsSpawnPositionSafe(candidate, others, isBossPhase)) return candidate;
    const float distance = CalculateNearestMonsterDistanceSqr(candidate, others);
    if (distance > bestDistance) {
      best = candidate;
      bestDistance = distance;
    }
  }
  return best;
}

}  // namespace tarnwick
