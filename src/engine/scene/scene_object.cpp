/*
 * Keeps the tree of scene objects in order while objects are created, moved, switched and
 * destroyed. Link and Unlink edit the list of siblings, which belongs to the parent or to the
 * scene; Settle then brings the active flags into line with the new place, and components are told
 * last. Destruction ends a subtree at once but leaves its memory to Retire, so pointers held
 * further up the call stack stay usable.
 */
#include "engine/scene/scene_object.h"

#include <fmt/format.h>

#include "engine/core/type_name.h"
#include "engine/scene/scene.h"

namespace engine {

ObjectHandle SceneObject::Create(std::string name, ObjectHandle parent) {
  SceneObject* const above = parent.IsSet() ? &*parent : nullptr;
  auto* object = new SceneObject(std::move(name));
  if (above) object->layer = above->layer;
  object->Link(above);
  // Below a parent that is ending, this destroys the new object at once, and the caller gets one
  // that has already ended.
  object->Settle();
  return object;
}

// Frees the whole subtree. A child or component that was removed on its own has left these lists
// and is freed through Retire, so nothing is freed twice.
SceneObject::~SceneObject() {
  for (Component* component : _components) delete component;
  for (SceneObject* child : _children) delete child;
}

void SceneObject::Destroy() {
  if (_ending) return;
  // Set first: SpreadActive then counts the whole subtree as inactive, and a Destroy called from a
  // hook returns at once.
  _ending = true;
  SyncActive();
  End();
  Unlink();
  Retire()(this);
}

void SceneObject::End() {
  _ending = true;
  // Walks copies, since ending a component may change both lists. A child that has moved away or
  // been destroyed meanwhile is passed over below.
  for (Component* component : std::vector(_components)) component->End();
  for (SceneObject* child : std::vector(_children)) {
    if (child->_parent == this && !child->_ending) child->End();
  }
  MarkDestroyed();
}

void SceneObject::SetActive(bool active) {
  if (std::exchange(_active, active) != active) SyncActive();
}

// All the flags change before any hook runs, so a hook sees the whole subtree in its new state.
void SceneObject::SyncActive() {
  if (_parent) ++_parent->_childrenVersion;
  std::vector<Component*> affected;
  SpreadActive(affected);
  CurrentScene().NoteStructureChanged();
  for (Component* component : affected) component->SyncRunning();
}

void SceneObject::SpreadActive(std::vector<Component*>& affected) {
  // Without a parent only a root of the scene can be active, which keeps a template's prototype
  // asleep.
  const bool active = _active && !_ending && (_parent ? _parent->_activeInHierarchy : _isSceneRoot);
  // Where the result stays the same, nothing below can change either: switching off the parent of
  // an inactive object leaves that object's subtree untouched.
  if (std::exchange(_activeInHierarchy, active) == active) return;
  affected.insert(affected.end(), _components.begin(), _components.end());
  for (SceneObject* child : _children) child->SpreadActive(affected);
}

std::vector<SceneObject*>& SceneObject::Siblings() const {
  return _parent ? _parent->_children : CurrentScene()._roots;
}

// Appends it as the last sibling and leaves the version counters alone; in Create and SetParent,
// the Settle that follows raises them.
void SceneObject::Link(SceneObject* parent) {
  _parent = parent;
  _isSceneRoot = !parent;
  Siblings().push_back(this);
  Invalidate();
}

// Leaves `_parent` set, so that a destroyed object keeps its world pose for the rest of the frame.
void SceneObject::Unlink() {
  std::erase(Siblings(), this);
  if (_parent) ++_parent->_childrenVersion;
  CurrentScene().NoteStructureChanged();
}

// Takes on the state of a new parent, which may already be destroyed.
void SceneObject::Settle() {
  if (_parent && _parent->_ending) {
    Destroy();
  } else {
    SyncActive();
  }
}

void SceneObject::SetParent(ObjectHandle parent, Keep keep) {
  SceneObject* const above = parent.IsSet() ? &*parent : nullptr;
  if (_ending || above == _parent) return;
  // A loop in the tree would send every walk up the parents, such as Path, round without end.
  if (above && (above == this || above->IsBelow(*this))) {
    throw std::logic_error(fmt::format("{} cannot be put below itself", Path()));
  }
  // Read before the move, because Link makes the pose stale and it is then worked out from the new
  // parent.
  const Vec2 position = Position();
  const float rotation = Rotation();
  const Vec2 scale = WorldScale();
  const Vec2 size = Size();
  // Has to precede Link, as Siblings chooses the list by the old `_parent`.
  Unlink();
  Link(above);
  if (keep == Keep::WorldPose) {
    const Vec2 outer = above ? above->WorldScale() : Vec2{1, 1};
    // With a world scale of 2 below a parent of 4, the local scale becomes 0.5. On an axis where
    // the parent's scale is 0 no value would do, so the local one stays.
    SetLocalScale({outer.x != 0 ? scale.x / outer.x : _scale.x, outer.y != 0 ? scale.y / outer.y : _scale.y});
    // The span of the anchors now comes from another parent. Without the check, SetSize would give
    // a plain object a rectangle.
    if (HasRect()) SetSize(size);
    SetRotation(rotation);
    SetPosition(position);
  }
  Settle();
}

ObjectHandle SceneObject::Child(int index) const {
  return index >= 0 && index < ChildCount() ? _children[index] : nullptr;
}

int SceneObject::SiblingIndex() const {
  const auto& siblings = Siblings();
  // A destroyed object is no longer in the list and gets the list's length.
  return static_cast<int>(std::ranges::find(siblings, this) - siblings.begin());
}

void SceneObject::SetSiblingIndex(int index) {
  if (_ending) return;
  Unlink();
  auto& siblings = Siblings();
  // The index counts with the object taken out: in [A, B, C], moving A to 2 gives [B, C, A].
  // Larger values mean the end.
  siblings.insert(siblings.begin() + std::clamp(index, 0, static_cast<int>(siblings.size())), this);
}

bool SceneObject::IsBelow(const SceneObject& ancestor) const {
  return _parent && (_parent == &ancestor || _parent->IsBelow(ancestor));
}

ObjectHandle SceneObject::Find(std::string_view path) const {
  auto* object = const_cast<SceneObject*>(this);
  while (object && !path.empty()) {
    const std::string_view step = path.substr(0, path.find('/'));
    // Takes the slash along: "Body/Arm" leaves "Arm". The last step has none, and min keeps the
    // cut within the string.
    path.remove_prefix(std::min(step.size() + 1, path.size()));
    if (step == "..") {
      object = object->_parent;
    } else if (step != ".") {
      // Among children of the same name the first one wins, and the search does not come back to
      // try the others.
      const auto child = std::ranges::find(object->_children, step, &SceneObject::name);
      object = child == object->_children.end() ? nullptr : *child;
    }
  }
  return object;
}

ObjectHandle SceneObject::Require(std::string_view path) const {
  const ObjectHandle object = Find(path);
  if (!object.IsSet()) throw ContentError(fmt::format("{} has no \"{}\"", Path(), path));
  return object;
}

std::string SceneObject::Path() const { return _parent ? _parent->Path() + '/' + name : name; }

// Wakes nothing. Add calls SyncRunning afterwards, and components of a template wait until their
// tree enters the scene.
Component& SceneObject::Attach(const ComponentType& type) {
  Component& component = *_components.emplace_back(type.create());
  component._host = this;
  component._type = &type;
  if (_ending) component.End();
  CurrentScene().NoteStructureChanged();
  return component;
}

void SceneObject::Release(Component& component) {
  std::erase(_components, &component);
  CurrentScene().NoteStructureChanged();
  Retire()(&component);
}

void SceneObject::ThrowMissing(const std::type_info& component) const {
  throw ContentError(fmt::format("{} has no {}", Path(), TypeName(component)));
}

}  // namespace engine
