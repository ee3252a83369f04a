/*
 * Finds, makes, copies and re-parents scene objects. Whatever is made or copied here ends in
 * ResetTransform, and so do both forms of ResetParent, while SetParent clears only the position.
 * Parents are set before poses, because a local pose is relative to the parent.
 */
#include "framework/extensions/scene_object_extension.h"

#include "engine/scene/scene.h"
#include "engine/scene/template.h"

namespace tarnwick::SceneObject_Extension {
namespace {

ObjectHandle ResetCopy(const SceneObject* original, ObjectHandle parent) {
  if (!original) {
    LogError("Instantiate obj is nil");
    return nullptr;
  }
  const ObjectHandle copy = original->Clone(parent);
  ResetTransform(copy);
  return copy;
}

}  // namespace

ObjectHandle FindObject(ObjectHandle obj, std::string_view name) {
  if (!obj) return nullptr;
  if (obj->name == name) return obj;
  // Each child's whole subtree is searched before its next sibling, so a deep match under the
  // first child wins over the second child itself.
  for (SceneObject* child : obj->ChildList()) {
    if (const ObjectHandle found = FindObject(child, name)) return found;
  }
  return nullptr;
}

ObjectHandle FindOrCreateGobj(const std::string& name, ObjectHandle parent) {
  ObjectHandle obj = parent ? parent->Find(name) : CurrentScene().Find(name);
  if (!obj) obj = SceneObject::Create(name);
  if (parent && obj->Parent() != parent) obj->SetParent(parent, Keep::LocalPose);
  // An object that was already there is reset too and loses the pose it had.
  ResetTransform(obj);
  return obj;
}

ObjectHandle Instantiate(ObjectHandle original, ObjectHandle parent) {
  return ResetCopy(original.Get(), parent);
}

ObjectHandle Instantiate(const TemplatePtr& original, ObjectHandle parent) {
  // A null template is passed on as a null original, so that ResetCopy logs both kinds alike.
  return ResetCopy(original ? &original->Prototype() : nullptr, parent);
}

void ClearAllChild(ObjectHandle obj) {
  for (const ObjectHandle child : obj->Children()) {
    if (child->IsActive()) child->Destroy();
  }
}

void ResetTransform(ObjectHandle obj, bool isWorld, bool worldPositionStays) {
  // This comes first, so with worldPositionStays even the scale is left alone and isWorld has no
  // effect.
  if (worldPositionStays) return;
  // The scale is local in both modes; below a scaled parent the object is still scaled in the
  // world.
  obj->SetLocalScale(1);
  if (isWorld) {
    obj->SetPosition({});
    obj->SetRotation(0);
  } else {
    obj->SetLocalPosition({});
    obj->SetLocalRotation(0);
  }
}

void ResetParent(ObjectHandle child, ObjectHandle parent, bool worldPositionStays) {
  child->SetParent(parent, worldPositionStays ? Keep::WorldPose : Keep::LocalPose);
  ResetTransform(child, false, worldPositionStays);
}

void ResetParent(ObjectHandle child, ObjectHandle parent, Vec2 position) {
  ResetParent(child, parent);
  // This must follow the reset, which would otherwise put the child back at its parent's origin.
  child->SetPosition(position);
}

void SetParent(ObjectHandle obj, ObjectHandle parent) {
  obj->SetParent(parent, Keep::LocalPose);
  obj->SetLocalPosition({});
  obj->SetAsLastSibling();
}

void SetLayer(ObjectHandle obj, int layer) {
  obj->layer = layer;
  for (SceneObject* child : obj->ChildList()) child->layer = layer;
}

}  // namespace tarnwick::SceneObject_Extension
