#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/type_name.h"
#include "engine/scene/scene_object.h"
#include "framework/prelude.h"

namespace engine {
class Template;
}

// Everyday work on the scene's tree. The lookups take an empty or destroyed object, and find nothing in it.
// To reset an object is to give it no offset, no rotation and a scale of one.
namespace tarnwick::SceneObject_Extension {

inline ObjectHandle Find(ObjectHandle obj, std::string_view namePath) {
  return obj ? obj->Find(namePath) : nullptr;
}
inline ObjectHandle FindChild(ObjectHandle obj, int index) { return obj ? obj->Child(index) : nullptr; }
// The first object of that name among obj and all below it, depth first, active or not.
ObjectHandle FindObject(ObjectHandle obj, std::string_view name);
inline int GetChildCount(ObjectHandle obj) { return obj ? obj->ChildCount() : 0; }
// Whether obj2 is below obj, at any depth.
inline bool IsChild(ObjectHandle obj, ObjectHandle obj2) {
  return obj && obj2 && obj2 != obj && obj2->IsBelow(*obj);
}

// The child at that path, or without a parent the active object of that name; made if there is none, and
// reset.
ObjectHandle FindOrCreateGobj(const std::string& name, ObjectHandle parent = {});
inline constexpr auto& FindOrCreateTran = FindOrCreateGobj;

template <class T>
Handle<T> GetComponentOrDefault(ObjectHandle obj) {
  return obj ? obj->Get<T>() : nullptr;
}
template <class T>
Handle<T> FindCom(ObjectHandle obj, std::string_view path) {
  return GetComponentOrDefault<T>(Find(obj, path));
}
template <class T>
Handle<T> FindComFromChild(ObjectHandle obj, int index) {
  return GetComponentOrDefault<T>(FindChild(obj, index));
}
// Every T below obj but not on it, depth first, active or not.
template <class T>
std::vector<Handle<T>> GetComInChilds(ObjectHandle obj) {
  auto found = obj ? obj->GetAllInChildren<T>() : std::vector<Handle<T>>();
  std::erase_if(found, [obj](Handle<T> component) { return &component->Host() == obj.Get(); });
  return found;
}
template <class T>
Handle<T> GetOrAddComponent(ObjectHandle obj) {
  return obj->GetOrAdd<T>();
}
// The T of the object that is named after T. Both are made if need be.
template <class T>
Handle<T> GetOrCreateComponent() {
  return GetOrAddComponent<T>(FindOrCreateGobj(TypeName(typeid(T))));
}

// A reset copy. Without an original it is a logged error.
ObjectHandle Instantiate(ObjectHandle original, ObjectHandle parent = {});
ObjectHandle Instantiate(const std::shared_ptr<const Template>& original, ObjectHandle parent = {});

// Destroys the active children; the inactive ones, often the originals of a list's cells, stay.
void ClearAllChild(ObjectHandle obj);

void ResetTransform(ObjectHandle obj, bool isWorld = false, bool worldPositionStays = false);
// Resets the child under its new parent, unless it is to stay where it is.
void ResetParent(ObjectHandle child, ObjectHandle parent, bool worldPositionStays = false);
// Resets the child under its new parent, then moves it to a point of the world.
void ResetParent(ObjectHandle child, ObjectHandle parent, Vec2 position);
// Makes obj the last child, at its parent's origin, with the rotation and scale that it had.
void SetParent(ObjectHandle obj, ObjectHandle parent);

// Of obj and its direct children, not of those deeper down.
void SetLayer(ObjectHandle obj, int layer);
inline void SetLayer(ObjectHandle obj, std::string_view layerName) { SetLayer(obj, LayerNamed(layerName)); }

// The object if it is a rectangle.
inline ObjectHandle GetRectTransform(ObjectHandle obj) { return obj && obj->HasRect() ? obj : nullptr; }
inline Vec2 GetAnchoredPosition(ObjectHandle obj) {
  return GetRectTransform(obj) ? obj->AnchoredPosition() : Vec2();
}

}  // namespace tarnwick::SceneObject_Extension

namespace tarnwick {
namespace SceneObjectExtension = SceneObject_Extension;
}
