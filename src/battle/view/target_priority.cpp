#include "battle/view/target_priority.h"

#include <cfloat>
#include <climits>

#include "battle/entity/entity.h"
#include "battle/view/monster_entity_object.h"

namespace tarnwick {
namespace {

using Monsters = std::vector<Handle<MonsterEntityObject>>;

constexpr float NearbyDistanceThreshold = 0.5f;
constexpr int kEliteType = 2;

// All that the order needs of a monster, read once.
struct Candidate {
  Candidate(Handle<MonsterEntityObject> monster, float referenceX)
      : monster(monster),
        distance(GetHorizontalDistance(*monster, referenceX)),
        y(monster->Host().Position().y),
        priority(GetMonsterPriority(monster)),
        id(monster->GetId()) {}

  bool Beats(const Candidate& other) const {
    const bool nearby = std::abs(distance - other.distance) <= NearbyDistanceThreshold;
    if (nearby && priority != other.priority) return priority < other.priority;
    if (distance != other.distance) return distance < other.distance;
    return y != other.y ? y < other.y : id < other.id;
  }

  Handle<MonsterEntityObject> monster;
  float distance;
  float y;
  int priority;
  int id;
};

struct SortScratch {
  std::vector<Candidate> candidates;
};

}  // namespace

bool IsMonsterSelectable(Handle<MonsterEntityObject> monster) {
  return monster && monster->IsAlive() && monster->entity()->GetHP() > 0;
}

float GetHorizontalDistance(const MonsterEntityObject& monster, float referenceX) {
  return std::abs(monster.Host().Position().x - referenceX);
}

int GetMonsterPriority(Handle<MonsterEntityObject> monster) {
  constexpr int kLast = 3;
  if (!monster) return INT_MAX;
  if (monster->isBoss) return 0;
  if (!monster->entity()) return kLast;
  const auto& row = monster->Row();
  if (row.MonsterType == kEliteType) return 0;
  return row.MoveType == kWalks ? 1 : row.MoveType == kFlies ? 2 : kLast;
}

int CompareTargetPriority(Handle<MonsterEntityObject> left, Handle<MonsterEntityObject> right,
                          float referenceX) {
  if (left == right) return 0;
  if (!IsMonsterSelectable(left)) return 1;
  if (!IsMonsterSelectable(right)) return -1;
  const Candidate a(left, referenceX);
  const Candidate b(right, referenceX);
  return b.Beats(a) - a.Beats(b);
}

// An insertion sort: it is well defined for any comparison, and quick, as monsters arrive nearly in order.
void SortTargetsByPriority(const Monsters& monsters, float referenceX, float range, Monsters& sorted) {
  auto& candidates = Service<SortScratch>().candidates;
  candidates.clear();
  for (const auto& monster : monsters) {
    if (!IsMonsterSelectable(monster) || GetHorizontalDistance(*monster, referenceX) > range) continue;
    const Candidate candidate(monster, referenceX);
    auto place = candidates.end();
    while (place != candidates.begin() && candidate.Beats(place[-1])) --place;
    candidates.insert(place, candidate);
  }
  sorted.clear();
  for (const Candidate& candidate : candidates) sorted.push_back(candidate.monster);
}

Monsters SortTargetsByPriority(const Monsters& monsters, float referenceX) {
  Monsters sorted;
  SortTargetsByPriority(monsters, referenceX, FLT_MAX, sorted);
  return sorted;
}

}  // namespace tarnwick
