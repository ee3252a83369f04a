#pragma once

#include "battle/view/common_entity_object.h"
#include "engine/animation/world_skeleton.h"
#include "engine/core/state_machine.h"

namespace tarnwick {

// A state of a machine that a view object owns.
template <class View>
class RoleState : public StateNode {
 public:
  void OnCreate(StateMachine& machine) override { _role = machine.Owner<View>(); }
  void OnExit() override {
    if (std::exchange(_listening, false)) Animation().onComplete.RemoveOwner(this);
  }

 protected:
  View& Role() const { return *_role; }
  // Only for an owner with a skeleton.
  AnimationState& Animation() const { return Role().getSkeletonAnimation()->State(); }
  bool HasSkeleton() const { return bool(Role().getSkeletonAnimation()); }
  // Whether the owner's skeleton can play it. An owner without a skeleton said so when it was built, and a
  // rig that lacks the animation says so the first time it is asked.
  bool CanPlay(const char* animation) const { return HasSkeleton() && Animation().Knows(animation); }

  // Plays an animation, and changes to `next` at the rig's first completion unless this state was left by
  // then. One that cannot be played is over at once.
  void PlayUntilComplete(int track, const char* animation, bool loop, RoleStateType next) {
    if (!CanPlay(animation)) return Role().ChangeState(next);
    Animation().Set(track, animation, loop);
    Animation().onComplete.Add({this, [this, next] { Role().ChangeState(next); }});
    _listening = true;
  }

 private:
  Handle<View> _role;
  bool _listening = false;
};

}  // namespace tarnwick
