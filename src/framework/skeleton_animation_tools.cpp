/*
 * Starts animations on world and canvas skeletons and loads rigs for the canvas ones. The long
 * Play forms and the animated SetSkeleton meet in PlayOn, which sets speed and track and then
 * leaves the one-shot actions waiting. Both SetSkeleton forms go through LoadRig, so their effect
 * may come after the call has returned.
 */
#include "framework/skeleton_animation_tools.h"

#include "shell/res_manager.h"

namespace tarnwick::TweenExtension {

void AddDelegate(AnimationState& state, Action evenAction, Action completeAction) {
  if (evenAction) state.onNextEvent.Add(std::move(evenAction));
  if (completeAction) state.onNextComplete.Add(std::move(completeAction));
}

}  // namespace tarnwick::TweenExtension

namespace tarnwick::SkeletonAnimationTools {
namespace {

// A rig is needed as well as a skeleton, since a canvas skeleton may still be waiting for its rig
// or have been cleared.
bool CanPlay(const Skeleton* skeleton) { return skeleton && skeleton->GetRig(); }

void PlayOn(Skeleton* skeleton, int trackIndex, std::string_view animationName, std::string_view eventName,
            bool loop, Action onAnimationEnd, Action evenAction, float speed) {
  // Neither action is kept in this case, so a caller must not count on onAnimationEnd to carry on
  // its own work.
  if (!CanPlay(skeleton)) return;
  skeleton->timeScale = speed;
  skeleton->State().Set(trackIndex, animationName, loop);
  // The name only decides whether evenAction waits at all. Without this test, an action for an
  // event the rig lacks would stay behind and be set off by some other event.
  TweenExtension::AddDelegate(skeleton->State(),
                              skeleton->HasEvent(eventName) ? std::move(evenAction) : Action(),
                              std::move(onAnimationEnd));
}

void LoadRig(Handle<UiSkeleton> skeleton, const std::string& fileName, const std::string& name, Action then) {
  if (!skeleton) return;
  const auto adopt = [skeleton, then = std::move(then)](RigPtr rig) {
    // If the load yields no rig, the skeleton keeps the one it has and the follow-up does not run.
    if (!rig) return;
    skeleton->SetRig(std::move(rig));
    then();
  };
  // For fileName "Car" and name "Red", the path is the prefix followed by "Car/Red_SkeletonData".
  const std::string path = ResPathDefine::SKELETON_PREFIX + fileName + "/" + name + "_SkeletonData";
  ResManager::Ins().LoadAssetAsync<Rig>(path, {skeleton, adopt});
}

}  // namespace

void Play(Handle<WorldSkeleton> skeleton, int trackIndex, std::string_view animationName,
          std::string_view eventName, bool loop, Action onAnimationEnd, Action evenAction, float speed) {
  PlayOn(skeleton.Get(), trackIndex, animationName, eventName, loop, std::move(onAnimationEnd),
         std::move(evenAction), speed);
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

void Play(Handle<UiSkeleton> skeleton, int trackIndex, std::string_view animationName,
          std::string_view eventName, bool loop, Action onAnimationEnd, Action evenAction, float speed) {
  // This comes before the check for a rig, so an object without one is shown too, though nothing
  // plays on it.
  if (skeleton) skeleton->Host().SetActive(true);
  PlayOn(skeleton.Get(), trackIndex, animationName, eventName, loop, std::move(onAnimationEnd),
         std::move(evenAction), speed);
}

void Play(Handle<UiSkeleton> skeleton, std::string_view animationName, int trackIndex, bool loop) {
  if (CanPlay(skeleton.Get())) skeleton->State().Set(trackIndex, animationName, loop);
}

void SetSkeleton(Handle<UiSkeleton> skeleton, const std::string& fileName, const std::string& name) {
  LoadRig(skeleton, fileName, name, {});
}

void SetSkeleton(Handle<UiSkeleton> skeleton, const std::string& fileName, const std::string& skeletonName,
                 const std::string& animationName, bool isOn, int trackIndex, const std::string& eventName,
                 bool isLoop, Action onAnimationEnd, Action evenAction) {
  if (!skeleton) return;
  skeleton->Host().SetActive(isOn);
  // Hiding also drops the rig, so showing the skeleton again has to load and set it anew. The
  // actions passed in are not called.
  if (!isOn) return ClearSkeleton(skeleton);
  // The names are captured as copies because the caller's strings may be gone by the time the rig
  // arrives.
  const auto play = [=, onAnimationEnd = std::move(onAnimationEnd), evenAction = std::move(evenAction)] {
    PlayOn(skeleton.Get(), trackIndex, animationName, eventName, isLoop, onAnimationEnd, evenAction, 1);
  };
  LoadRig(skeleton, fileName, skeletonName, {skeleton, play});
}

void ClearSkeleton(Handle<UiSkeleton> skeleton) {
  if (skeleton) skeleton->SetRig(nullptr);
}

}  // namespace tarnwick::SkeletonAnimationTools
