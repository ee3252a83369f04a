/*
 * Holds what all moves share: the signed speed, the looping move animation and the hook for
 * completed animations. Enter opens the gate that lets OnUpdate call Tick, and Exit closes it.
 */
#include "battle/movement/move_base.h"

#include "battle/view/common_entity_object.h"
#include "engine/animation/world_skeleton.h"

namespace tarnwick {

float AddRotation(Vec2 startPos, Vec2 endPos) {
  // Rounding can push the cosine just past 1, where acos gives NaN.
  const float angle = std::acos(std::clamp(Normalized(startPos - endPos).x, -1.f, 1.f)) / kRadiansPerDegree;
  // A start straight above the end gives 90, one straight below 270.
  return startPos.y > endPos.y ? angle : 360 - angle;
}

CommonEntityObject& MoveBase::Role() const { return *_monsterEntityObject; }

float MoveBase::Velocity() const { return direction.x >= 0 ? Role().getMoveSpeed() : -Role().getMoveSpeed(); }

void MoveBase::Enter() {
  isStat = true;
  PlayMove();
}

void MoveBase::PlayMove() {
  const auto skeleton = Role().getSkeletonAnimation();
  if (!skeleton) return;
  for (const char* name : {CommonEntityObject::SKELETON_ANI_MOVE, CommonEntityObject::SKELETON_ANI_Stand}) {
    if (!skeleton->HasAnimation(name)) continue;
    skeleton->State().Set(trackIndex, name, true);
    return;
  }
}

void MoveBase::SetSkeletonAnimation(const std::string& name, bool loop) {
  auto& state = Role().getSkeletonAnimation()->State();
  state.Set(0, name, loop);
  // Repeated calls would otherwise stack up handlers and run AniEndAction several times per
  // completion.
  state.onComplete.RemoveOwner(this);
  state.onComplete.Add({this, [this] { AniEndAction(); }});
}

}  // namespace tarnwick
