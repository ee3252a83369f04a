#pragma once

#include <string>
#include <string_view>

#include "engine/animation/ui_skeleton.h"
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

// The same on a canvas, where the first form also activates the skeleton's object.
void Play(Handle<UiSkeleton> skeleton, int trackIndex, std::string_view animationName,
          std::string_view eventName, bool loop, Action onAnimationEnd = {}, Action evenAction = {},
          float speed = 1);
void Play(Handle<UiSkeleton> skeleton, std::string_view animationName, int trackIndex, bool loop);

// Gives the skeleton the rig "Skeleton/<fileName>/<name>" once that is loaded, which empties its tracks.
void SetSkeleton(Handle<UiSkeleton> skeleton, const std::string& fileName, const std::string& name);
// Hides and clears the skeleton, or shows it and plays an animation of that rig as soon as it has arrived.
void SetSkeleton(Handle<UiSkeleton> skeleton, const std::string& fileName, const std::string& skeletonName,
                 const std::string& animationName, bool isOn, int trackIndex, const std::string& eventName,
                 bool isLoop, Action onAnimationEnd = {}, Action evenAction = {});
void ClearSkeleton(Handle<UiSkeleton> skeleton);

}  // namespace tarnwick::SkeletonAnimationTools
