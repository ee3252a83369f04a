#pragma once

#include <string>
#include <string_view>

#include "engine/animation/world_skeleton.h"
#include "framework/prelude.h"

namespace tarnwick::TweenExtension {

// Has each action that is given called once: the first at the next event of any name, the second at the next
// completion on any track. Those of earlier calls go on waiting.
void AddDelegate(AnimationState& state, Action evenAction, Action completeAction);

}  // namespace tarnwick::TweenExtension

// Plays the animations of rigs. An empty or destroyed skeleton, or one without a rig, plays nothing.
namespace tarnwick::SkeletonAnimationTools {

// Replaces what plays on the track. Both actions are one-shots, as for AddDelegate; evenAction waits only if
// the rig has an event of that name.
void Play(Handle<WorldSkeleton> skeleton, int trackIndex, std::string_view animationName,
          std::string_view eventName, bool loop, Action onAnimationEnd = {}, Action evenAction = {},
          float speed = 1);
// Leaves the speed as it is.
void Play(Handle<WorldSkeleton> skeleton, std::string_view animationName, int trackIndex, bool loop);
void AddQueuePlay(Handle<WorldSkeleton> skeleton, std::string_view animationName, int trackIndex, bool loop);
// Drops the one-shots that still wait, as an object must before it goes back to its pool.
void ClearDelegates(Handle<WorldSkeleton> skeleton);

}  // namespace tarnwick::SkeletonAnimationTools
