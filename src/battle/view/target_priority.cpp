/*
 * Turns monsters into plain keys, lets TargetOrder rank those, and maps the indices it returns
 * back to handles. Sorting and picking the best both start with Gather, which fills two lists in
 * step, so one index fits both. The lists live in one shared Candidates service that the next call
 * overwrites, so results are copied out before returning. Picking the most crowded target uses a
 * separate pair of lists in the same service.
 */
#include "battle/view/target_priority.h"

#include <cfloat>
#include <climits>

#include "battle/entity/entity.h"
#include "battle/view/monster_entity_object.h"
#include "battle/view/target_order.h"

namespace tarnwick {
namespace {

using Monsters = std::vector<Handle<MonsterEntityObject>>;

constexpr int kEliteType = 2;
// Shared by a monster without an entity and one that neither walks nor flies.
constexpr int kLast = 3;

// The first test that fits decides: a flying elite gets 0, not 2, and a boss gets 0 even without
// an entity.
int PriorityOf(const MonsterEntityObject& monster) {
  if (monster.isBoss) return 0;
  if (!monster.entity()) return kLast;
  const auto& row = monster.Row();
  if (row.MonsterType == kEliteType) return 0;
  return row.MoveType == kWalks ? 1 : row.MoveType == kFlies ? 2 : kLast;
}

// No health left rules a monster out even while IsAlive still holds.
bool IsSelectable(const MonsterEntityObject& monster) {
  return monster.IsAlive() && monster.entity()->GetHP() > 0;
}

TargetKey KeyOf(const MonsterEntityObject& monster, float referenceX) {
  return {.distance = GetHorizontalDistance(monster, referenceX),
          .y = monster.Host().Position().y,
          .priority = PriorityOf(monster),
          .id = monster.GetId()};
}

// The selectable monsters within range and their keys, side by side. Kept from one choice to the next, as
// every piece chooses every frame.
struct Candidates {
  void Gather(const Monsters& monsters, float referenceX, float range) {
    handles.clear();
    keys.clear();
    for (const auto& monster : monsters) {
      // Looked up once, as every piece looks at every monster every frame.
      const MonsterEntityObject* found = monster.Get();
      if (!found || !IsSelectable(*found)) continue;
      // The limit is inclusive: a monster exactly at the range stays in.
      if (GetHorizontalDistance(*found, referenceX) > range) continue;
      // Both lists must grow together, since an index into the keys is later used on the handles.
      handles.push_back(monster);
      keys.push_back(KeyOf(*found, referenceX));
    }
  }

  Monsters handles;
  std::vector<TargetKey> keys;
  Monsters crowd;  // those that MostCrowdedTarget counts, with their points below
  std::vector<Vec2> points;
  TargetOrder order;
};

}  // namespace

bool IsMonsterSelectable(Handle<MonsterEntityObject> monster) {
  const MonsterEntityObject* found = monster.Get();
  return found && IsSelectable(*found);
}

float GetHorizontalDistance(const MonsterEntityObject& monster, float referenceX) {
  return std::abs(monster.Host().Position().x - referenceX);
}

// An empty handle sorts behind every real monster, whose priority is at most 3. Whether the
// monster can be selected is not asked here.
int GetMonsterPriority(Handle<MonsterEntityObject> monster) {
  return monster ? PriorityOf(*monster) : INT_MAX;
}

int CompareTargetPriority(Handle<MonsterEntityObject> left, Handle<MonsterEntityObject> right,
                          float referenceX) {
  if (left == right) return 0;
  if (!IsMonsterSelectable(left)) return 1;
  if (!IsMonsterSelectable(right)) return -1;
  const TargetKey a = KeyOf(*left, referenceX);
  const TargetKey b = KeyOf(*right, referenceX);
  // The two bools subtract to -1, 0 or 1. With left at distance 3.0 and priority 2, and right at
  // 3.4 and priority 0, the gap of 0.4 counts as nearby, so right wins and the result is 1 - 0 =
  // 1.
  return b.Beats(a) - a.Beats(b);
}

void SortTargetsByPriority(const Monsters& monsters, float referenceX, float range, Monsters& sorted) {
  auto& candidates = Service<Candidates>();
  candidates.Gather(monsters, referenceX, range);
  // Cleared only after Gather has copied the handles, so the same list may be passed as input and
  // output.
  sorted.clear();
  for (const int index : candidates.order.Order(candidates.keys)) sorted.push_back(candidates.handles[index]);
}

Monsters SortTargetsByPriority(const Monsters& monsters, float referenceX) {
  Monsters sorted;
  // The largest float as range lets every finite distance through.
  SortTargetsByPriority(monsters, referenceX, FLT_MAX, sorted);
  return sorted;
}

Handle<MonsterEntityObject> BestTarget(const Monsters& monsters, float referenceX, float range) {
  auto& candidates = Service<Candidates>();
  candidates.Gather(monsters, referenceX, range);
  const int best = TargetOrder::First(candidates.keys);
  return best < 0 ? Handle<MonsterEntityObject>{} : candidates.handles[best];
}

// A candidate that is gone, has no health left or has no BeatenPoint neither counts nor is counted.
Handle<MonsterEntityObject> MostCrowdedTarget(const Monsters& candidates, float radius) {
  // Only the crowd and its points are reset; the gathered handles and keys stay as they were.
  auto& scratch = Service<Candidates>();
  scratch.crowd.clear();
  scratch.points.clear();
  for (const auto& candidate : candidates) {
    const MonsterEntityObject* found = candidate.Get();
    if (!found || !found->BeatenPoint || !found->entity() || found->entity()->GetHP() <= 0) continue;
    scratch.crowd.push_back(candidate);
    scratch.points.push_back(found->BeatenPoint->Position());
  }
  // With points at x = 0, 1 and 5 on one line and a radius of 1, the counts are 2, 2 and 1, so the
  // first point wins the tie.
  const int best = scratch.order.MostCrowded(scratch.points, radius);
  return best < 0 ? Handle<MonsterEntityObject>{} : scratch.crowd[best];
}

}  // namespace tarnwick
