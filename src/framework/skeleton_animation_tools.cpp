#include "framework/skeleton_animation_tools.h"

namespace tarnwick::TweenExtension {

void AddDelegate(AnimationState& state, Action evenAction, Action completeAction) {
  if (evenAction) state.onNextEvent.Add(std::move(evenAction));
  if (completeAction) state.onNextComplete.Add(std::move(completeAction));
}

}  // namespace tarnwick::TweenExtension

namespace tarnwick::SkeletonAnimationTools {
namespace {

bool CanPlay(const Skeleton* skeleton) { return skeleton && skeleton->GetRig(); }

void PlayOn(Skeleton* skeleton, int trackIndex, std::string_view animationName, std::string_view eventName,
            bool loop, Action onAnimationEnd, Action evenAction, float speed) {
  if (!CanPlay(skeleton)) return;
  skeleton->timeScale = speed;
  skeleton->State().Set(trackIndex, animationName, loop);
  TweenExtension::AddDelegate(skeleton->State(), skeleton->HasEvent(eventName) ? evenAction : Action(),
                              onAnimationEnd);
}

}  // namespace

void Play(Handle<WorldSkeleton> skeleton, int trackIndex, std::string_view animationName,
          std::string_view eventName, bool loop, Action onAnimationEnd, Action evenAction, float speed) {
  PlayOn(skeleton.Get(), trackIndex, animationName, eventName, loop, onAnimationEnd, evenAction, speed);
}

void Play(Handle<WorldSkeleton> skeleton, std::string_view animationName, int trackIndex, bool loop) {
  if (CanPlay(skeleton.Get())) skeleton->State().Set(trackIndex, animationName, loop);
}

void AddQueuePlay(Handle<WorldSkeleton> skeleton, std::string_view animationName, int trackIndex, bool loop) {
  if (CanPlay(skeleton.Get())) skeleton->State().Queue(trackIndex, animationName, loop);
}

void ClearDelegates(Handle<WorldSkeleton> skeleton) {
  if (skeleton) skeleton->State().ClearOneShots();
}

}  // namespace tarnwick::SkeletonAnimationTools
