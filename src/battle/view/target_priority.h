#pragma once

#include <vector>

#include "engine/scene/scene_object.h"
#include "framework/prelude.h"

namespace tarnwick {

class MonsterEntityObject;

// How attacks choose among monsters. Distances are measured along x alone.

bool IsMonsterSelectable(Handle<MonsterEntityObject> monster);
float GetHorizontalDistance(const MonsterEntityObject& monster, float referenceX);
// Smaller comes first: bosses and elites, walkers, flyers, the rest.
int GetMonsterPriority(Handle<MonsterEntityObject> monster);
// Negative when `left` is the better target: the nearer, unless both are about as near and differ in
// priority. This is not transitive, so it must never be given to a standard sort.
int CompareTargetPriority(Handle<MonsterEntityObject> left, Handle<MonsterEntityObject> right,
                          float referenceX);

// The selectable ones, best first.
std::vector<Handle<MonsterEntityObject>> SortTargetsByPriority(
    const std::vector<Handle<MonsterEntityObject>>& monsters, float referenceX);
// The same for those within `range`, into a list that is reused from frame to frame.
void SortTargetsByPriority(const std::vector<Handle<MonsterEntityObject>>& monsters, float referenceX,
                           float range, std::vector<Handle<MonsterEntityObject>>& sorted);
// The first of that list, found without ordering the rest; empty when none is in range.
Handle<MonsterEntityObject> BestTarget(const std::vector<Handle<MonsterEntityObject>>& monsters,
                                       float referenceX, float range);
// Of `candidates`, the first with the most of them within `radius` of its BeatenPoint; empty for none.
Handle<MonsterEntityObject> MostCrowdedTarget(const std::vector<Handle<MonsterEntityObject>>& candidates,
                                              float radius);

}  // namespace tarnwick
