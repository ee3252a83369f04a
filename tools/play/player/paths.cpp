/*
 * Turns slash-separated paths into scene objects, gives the step that leads back to one, and works
 * out where it lies on the screen. Follow does the walking for both FindPath and RequirePath: the
 * first step is searched for in the whole active scene, each later one only among the direct
 * children of the object reached so far. Inactive objects are left out, so numbered steps shift
 * when a sibling is switched on or off.
 */
#include "play/player/paths.h"

#include <fmt/format.h>

#include <charconv>

#include "engine/render/camera.h"
#include "engine/scene/scene.h"
#include "engine/ui/canvas.h"

namespace play {
namespace {

using namespace engine;

// A view is named for its template, but a copy of one may carry a suffix.
bool IsNamed(const SceneObject& object, std::string_view name) {
  return object.name.starts_with(name) && (object.name.size() == name.size() ||
                                           std::string_view(object.name).substr(name.size()) == "(Clone)");
}

std::vector<SceneObject*> ActiveAmong(std::span<SceneObject* const> objects) {
  std::vector<SceneObject*> active;
  std::ranges::copy_if(objects, std::back_inserter(active), &SceneObject::IsActiveInHierarchy);
  return active;
}

SceneObject* FindNearestRoot(std::string_view name) {
  std::vector<SceneObject*> queue = ActiveAmong(CurrentScene().Roots());
  // Breadth first: children join the end of the queue while it is being read, so shallower objects
  // are tested first. The loop goes by index because growing the vector can invalidate iterators.
  for (size_t i = 0; i < queue.size(); ++i) {
    if (IsNamed(*queue[i], name)) return queue[i];
    std::ranges::copy(ActiveAmong(queue[i]->ChildList()), std::back_inserter(queue));
  }
  return nullptr;
}

SceneObject* FindChild(const SceneObject& parent, std::string_view step) {
  const std::vector<SceneObject*> children = ActiveAmong(parent.ChildList());
  if (step.starts_with('#')) {
    // Starts out of range, so "#" or "#x", which from_chars cannot parse, ends in null just like a
    // number that is too high.
    size_t index = children.size();
    std::from_chars(step.data() + 1, step.data() + step.size(), index);
    return index < children.size() ? children[index] : nullptr;
  }
  const auto found =
      std::ranges::find_if(children, [&](const SceneObject* child) { return IsNamed(*child, step); });
  return found == children.end() ? nullptr : *found;
}

// Gives the object, or null and the part of the path up to the step that led nowhere.
std::pair<SceneObject*, std::string_view> Follow(std::string_view path) {
  SceneObject* object = nullptr;
  for (const auto range : std::views::split(path, '/')) {
    const std::string_view step(range.begin(), range.end());
    object = object ? FindChild(*object, step) : FindNearestRoot(step);
    // For "A/B/C" with no B under A, this gives "A/B".
    if (!object) return {nullptr, {path.begin(), range.end()}};
  }
  return {object, path};
}

}  // namespace

ObjectHandle FindPath(std::string_view path) { return Follow(path).first; }

ObjectHandle RequirePath(std::string_view path) {
  const auto [object, reached] = Follow(path);
  if (!object) throw std::runtime_error(fmt::format("there is no active object \"{}\"", reached));
  return object;
}

std::string StepTo(const SceneObject& object) {
  const ObjectHandle parent = object.Parent();
  // Asks FindChild whether the name really leads back here. With two active children called "Item"
  // it finds the first, so the second becomes "#1".
  if (!parent || FindChild(*parent, object.name) == &object) return object.name;
  const std::vector<SceneObject*> siblings = ActiveAmong(parent->ChildList());
  return fmt::format("#{}", std::ranges::find(siblings, &object) - siblings.begin());
}

Rect PlaceOnScreen(const SceneObject& object) {
  if (object.GetInParents<Canvas>()) return ScreenRectOf(object);
  const Handle<Camera> camera = Camera::Seeing(object.layer);
  if (!camera) throw std::runtime_error("no camera sees " + object.Path());
  const Rect world = object.WorldRect();
  return {camera->WorldToScreen(world.min), camera->WorldToScreen(world.max)};
}

}  // namespace play
