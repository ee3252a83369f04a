#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/scene/component.h"
#include "engine/scene/layers.h"

namespace engine {

class SceneObject;
using ObjectHandle = Handle<SceneObject>;

// What makes a scene object a rectangle. Anchors and pivot are fractions, with (0, 0) at the bottom left.
struct RectLayout {
  Vec2 anchorMin{0.5f, 0.5f};  // of the parent's rectangle
  Vec2 anchorMax{0.5f, 0.5f};
  Vec2 pivot{0.5f, 0.5f};  // of its own: the point that its position names
  Vec2 sizeDelta;          // added to the span of the anchors

  bool operator==(const RectLayout&) const = default;
};

// Which pose an object keeps when it gets a new parent.
enum class Keep { LocalPose, WorldPose };

// A node of the scene: a name, a pose, perhaps a rectangle, components and children. Its parent (or the
// scene) owns it. Lookups give handles that are empty when nothing is found.
class SceneObject final : public Object {
 public:
  static ObjectHandle Create(std::string name, ObjectHandle parent = {});
  ~SceneObject() override;

  // A copy with this one's local pose, in which references to objects inside it lead to their copies.
  ObjectHandle Clone(ObjectHandle parent = {}) const;
  // Ends it and everything below it. They are freed when the frame ends.
  void Destroy();

  std::string name;
  std::string tag;
  int layer = kDefaultLayer;
  bool survivesSceneLoads = false;  // matters for root objects only

  bool IsActive() const { return _active; }
  bool IsActiveInHierarchy() const { return _activeInHierarchy; }
  // Wakes, enables and disables components before it returns.
  void SetActive(bool active);

  // The tree.
  ObjectHandle Parent() const { return _parent; }
  // Makes it the last child, or with no parent a root object.
  void SetParent(ObjectHandle parent, Keep keep = Keep::WorldPose);
  int ChildCount() const { return static_cast<int>(_children.size()); }
  ObjectHandle Child(int index) const;
  // A snapshot, safe to walk while children come and go.
  std::vector<ObjectHandle> Children() const { return {_children.begin(), _children.end()}; }
  // The live list, for walks that run no game code.
  std::span<SceneObject* const> ChildList() const { return _children; }
  // Changes whenever a child comes, goes, moves among its siblings or is switched on or off.
  uint32_t ChildrenVersion() const { return _childrenVersion; }
  int SiblingIndex() const;
  void SetSiblingIndex(int index);
  void SetAsLastSibling() { SetSiblingIndex(INT32_MAX); }
  bool IsBelow(const SceneObject& ancestor) const;
  // Follows names separated by '/', active or not; ".." is the parent and "." the object itself.
  ObjectHandle Find(std::string_view path) const;
  // Like Find, but throws an error that names the path.
  ObjectHandle Require(std::string_view path) const;
  // Its names from the root down, for messages.
  std::string Path() const;

  // Components. T may be a base class.
  template <class T>
  Handle<T> Add() {
    const Handle<T> component = static_cast<T&>(Attach(kComponentType<T>));
    component->Component::SyncRunning();
    return component;
  }
  template <class T>
  Handle<T> Get() const {
    for (Component* component : _components) {
      if (auto* match = dynamic_cast<T*>(component)) return match;
    }
    return {};
  }
  template <class T>
  Handle<T> GetOrAdd() {
    const Handle<T> existing = Get<T>();
    return existing.IsSet() ? existing : Add<T>();
  }
  template <class T>
  std::vector<Handle<T>> GetAll() const {
    std::vector<Handle<T>> found;
    Collect(found, false);
    return found;
  }
  // On this object or the nearest one above it.
  template <class T>
  Handle<T> GetInParents() const {
    const Handle<T> own = Get<T>();
    return own.IsSet() || !_parent ? own : _parent->GetInParents<T>();
  }
  // On this object and all below it, depth first, active or not.
  template <class T>
  std::vector<Handle<T>> GetAllInChildren() const {
    std::vector<Handle<T>> found;
    Collect(found, true);
    return found;
  }
  template <class T>
  Handle<T> GetInChildren() const {
    const auto found = GetAllInChildren<T>();
    return found.empty() ? Handle<T>() : found.front();
  }
  template <class T>
  Handle<T> Find(std::string_view path) const {
    const ObjectHandle object = Find(path);
    return object.IsSet() ? object->Get<T>() : Handle<T>();
  }
  template <class T>
  Handle<T> Require(std::string_view path) const {
    const ObjectHandle object = Require(path);
    const Handle<T> component = object->Get<T>();
    if (!component.IsSet()) object->ThrowMissing(typeid(T));
    return component;
  }
  // The live list, for walks that run no game code.
  std::span<Component* const> ComponentList() const { return _components; }

  // The pose relative to the parent. Angles are degrees, anticlockwise.
  Vec2 LocalPosition() const { return _position + AnchorPoint(); }
  float LocalRotation() const { return _rotation; }
  Vec2 LocalScale() const { return _scale; }
  void SetLocalPosition(Vec2 position) { SetAnchoredPosition(position - AnchorPoint()); }
  void SetLocalRotation(float degrees);
  void SetLocalScale(Vec2 scale);
  void SetLocalScale(float scale) { SetLocalScale({scale, scale}); }

  // The pose in the world.
  Vec2 Position() const { return LocalToWorld().origin; }
  float Rotation() const;
  Vec2 WorldScale() const;
  void SetPosition(Vec2 position);
  void SetRotation(float degrees);
  void Translate(Vec2 worldOffset) { SetPosition(Position() + worldOffset); }
  const Affine& LocalToWorld() const {
    if (_stale) Refresh();
    return _world;
  }
  Vec2 ToWorld(Vec2 localPoint) const { return LocalToWorld().Point(localPoint); }
  Vec2 ToLocal(Vec2 worldPoint) const { return LocalToWorld().Inverse().Point(worldPoint); }
  // Changes whenever the world pose or the size may have.
  uint32_t PoseVersion() const {
    if (_stale) Refresh();
    return _poseVersion;
  }

  // The rectangle. An object without one has size zero, and its anchored position is its local position.
  bool HasRect() const { return _rect.has_value(); }
  RectLayout Layout() const { return _rect.value_or(RectLayout{}); }
  void SetLayout(const RectLayout& layout);
  void SetAnchors(Vec2 min, Vec2 max);
  void SetPivot(Vec2 pivot);
  Vec2 SizeDelta() const { return Layout().sizeDelta; }
  void SetSizeDelta(Vec2 sizeDelta);
  Vec2 Size() const {
    if (_stale) Refresh();
    return _size;
  }
  void SetSize(Vec2 size) { SetSizeDelta(size - AnchorSpan()); }
  // The pivot's offset from the anchors.
  Vec2 AnchoredPosition() const { return _position; }
  void SetAnchoredPosition(Vec2 position);
  Rect LocalRect() const;
  Rect WorldRect() const { return LocalToWorld().Bounds(LocalRect()); }

 private:
  friend class Component;
  friend class Scene;
  friend class TemplateBuilder;

  explicit SceneObject(std::string name) : name(std::move(name)) {}

  template <class T>
  void Collect(std::vector<Handle<T>>& found, bool deep) const {
    for (Component* component : _components) {
      if (auto* match = dynamic_cast<T*>(component)) found.push_back(match);
    }
    if (!deep) return;
    for (const SceneObject* child : _children) child->Collect(found, true);
  }

  Component& Attach(const ComponentType& type);
  void Release(Component& component);
  [[noreturn]] void ThrowMissing(const std::type_info& component) const;

  std::vector<SceneObject*>& Siblings() const;
  void Link(SceneObject* parent);
  void Unlink();
  void Settle();
  void SyncActive();
  void SpreadActive(std::vector<Component*>& affected);
  void End();

  Vec2 AnchorPoint() const;
  Vec2 AnchorSpan() const;
  void Invalidate();
  void Refresh() const;

  SceneObject* _parent = nullptr;
  std::vector<SceneObject*> _children;
  std::vector<Component*> _components;
  Vec2 _position;
  Vec2 _scale{1, 1};
  float _rotation = 0;
  std::optional<RectLayout> _rect;
  uint32_t _childrenVersion = 0;
  mutable Affine _world;
  mutable Vec2 _size;
  mutable uint32_t _poseVersion = 0;
  mutable bool _stale = true;
  bool _active = true;
  bool _activeInHierarchy = false;
  bool _isSceneRoot = false;  // a template's prototype has no parent either, but is never active
  bool _ending = false;
};

}  // namespace engine
