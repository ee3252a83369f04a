#include "play/player/settling.h"

#include "engine/animation/tween_run.h"
#include "engine/animation/ui_skeleton.h"
#include "engine/core/time.h"
#include "engine/scene/component.h"

namespace play {
namespace {

using namespace engine;

bool IsClockRunning(bool unscaled, float scale = 1) { return scale > 0 && (unscaled || Time::Scale() > 0); }

// A number counted for a view or a controller (a countdown, say) moves nothing that a finger could miss.
const SceneObject* MovedObject(const Handle<Object>& target) {
  if (const auto object = target.As<SceneObject>()) return object.Get();
  if (const auto component = target.As<Component>()) return &component->Host();
  return nullptr;
}

bool IsBelowOrAt(const SceneObject& object, const SceneObject& root) {
  return &object == &root || object.IsBelow(root);
}

bool IsTweenSettling(const TweenRun& run, const SceneObject& root) {
  if (run.IsDestroyed() || run.paused || run.loops == kEndless || !IsClockRunning(run.unscaled)) return false;
  const SceneObject* moved = MovedObject(run.target);
  return moved && IsBelowOrAt(*moved, root);
}

bool AreTweensSettling(const SceneObject& root) {
  const auto* player = FindService<TweenPlayer>();
  return player &&
         std::ranges::any_of(player->runs, [&root](const auto& run) { return IsTweenSettling(*run, root); });
}

// A looping animation holds the track for good; a single play ends, and so does whatever waits after it.
bool IsTrackSettling(const AnimationState::Track& track) {
  const AnimationState::Play& play = track.current;
  return (play.animation && !play.loop && !play.ended) || !track.queue.empty() || track.mixLeft > 0;
}

bool AreSkeletonsSettling(const SceneObject& root) {
  return std::ranges::any_of(root.GetAllInChildren<UiSkeleton>(), [](const Handle<UiSkeleton>& skeleton) {
    return skeleton->IsActiveAndEnabled() && IsClockRunning(skeleton->unscaledTime, skeleton->timeScale) &&
           std::ranges::any_of(skeleton->State().Tracks(), IsTrackSettling);
  });
}

}  // namespace

bool IsSettling(const SceneObject& root) { return AreTweensSettling(root) || AreSkeletonsSettling(root); }

}  // namespace play
