/*
 * Walks the scene tree for objects that a finger could press or drag at this moment, each with a
 * point to touch. Both lists share one walk and differ only in the function that picks the point.
 * The points go stale once the scene moves, so gather them anew before each touch.
 */
#include "play/monkey/targets.h"

#include "engine/input/pointer.h"
#include "engine/scene/scene.h"
#include "play/player/gestures.h"

namespace play {
namespace {

using namespace engine;
using Aim = std::optional<Vec2> (*)(const SceneObject&);

std::optional<Vec2> AimAtButton(const SceneObject& object) {
  return IsPressable(object) ? FindTapPoint(object) : std::nullopt;
}

std::optional<Vec2> AimAtDraggable(const SceneObject& object) {
  if (!Hears<DragHandler>(object)) return std::nullopt;
  // A point suits only if a drag begun there goes to this very object, not to one nested in it.
  return FindPoint(object, [&](Vec2 point) { return ThePointer().DragTargetAt(point).Get() == &object; });
}

void Collect(std::span<SceneObject* const> objects, Aim aim, std::vector<Target>& targets) {
  for (const SceneObject* object : objects) {
    // This passes over the whole subtree, not just the object.
    if (!object->IsActiveInHierarchy()) continue;
    if (const auto point = aim(*object)) targets.push_back({object->Path(), *point});
    Collect(object->ChildList(), aim, targets);
  }
}

std::vector<Target> Reachable(Aim aim) {
  std::vector<Target> targets;
  Collect(CurrentScene().Roots(), aim, targets);
  return targets;
}

}  // namespace

bool IsPauseButton(const Target& button) { return button.path.find("/GameTopView") != button.path.npos; }

std::vector<Target> ReachableButtons() { return Reachable(AimAtButton); }
std::vector<Target> ReachableDraggables() { return Reachable(AimAtDraggable); }

}  // namespace play
