#pragma once

#include "engine/core/sole_instance.h"
#include "engine/core/type_name.h"
#include "engine/scene/scene.h"
#include "framework/prelude.h"

namespace tarnwick {

// The base of a component that is reached as T::Ins(). The first one to wake is the instance for as long as
// it lives.
template <class T>
class BaseComponentSingleton : public Component, public SoleInstance<T, Handle<T>> {
 public:
  // Makes root's T, added if need be, the instance. The default root is the object named after T, found or
  // made.
  static T& CreateComponentInstance(ObjectHandle root = {}) {
    const std::string name = TypeName(typeid(T));
    if (!root) root = CurrentScene().Find(name);
    if (!root) root = SceneObject::Create(name);
    return *(Instance::Stored() = root->GetOrAdd<T>());
  }

  void Dispose() { OnDispose(); }

  void OnWake() final { OnCreated(); }
  void OnDestroy() final { OnDestroyed(); }

 protected:
  // An override calls this one first.
  virtual void OnCreated() {
    if (!T::Exists()) Instance::Stored() = static_cast<T*>(this);
  }
  virtual void OnDestroyed() {
    OnDispose();
    if (Instance::Stored().Id() == Id()) Instance::Stored() = nullptr;
  }
  virtual void OnDispose() {}

 private:
  using Instance = SoleInstance<T, Handle<T>>;
};

}  // namespace tarnwick
