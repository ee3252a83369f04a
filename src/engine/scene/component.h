#pragma once

#include <array>
#include <type_traits>

#include "engine/core/object.h"
#include "engine/core/registry.h"

namespace engine {

class Component;
class ContactListener;
class Fields;
class SceneObject;

enum class Tick { Fixed, Frame, Late, Count };
inline constexpr size_t kTickCount = static_cast<size_t>(Tick::Count);

// What the engine needs to know of a component class to make one and to call only the updates it has.
struct ComponentType {
  Component* (*create)();
  std::array<bool, kTickCount> ticks;
  // The component as the contact listener that its class may also be, or null.
  ContactListener* (*asContactListener)(Component&);
};

// A behaviour attached to a scene object, which owns it. It is woken when its object is first active, is
// enabled whenever both it and its object are active, and is started before its first update.
class Component : public Object {
 public:
  // The object it is attached to. Not yet set in the constructor.
  SceneObject& Host() const { return *_host; }

  bool IsEnabled() const { return _enabled; }
  void SetEnabled(bool enabled);
  // True between OnEnable and OnDisable.
  bool IsActiveAndEnabled() const { return _running; }
  void Destroy();
  // Null unless its class is also a ContactListener. The physics asks this of every component on both sides
  // of every contact, which a cast would make dear.
  ContactListener* AsContactListener() { return _type ? _type->asContactListener(*this) : nullptr; }

  // Lists the fields that templates set and clones copy: `fields("speed", _speed)`. Call the base class's
  // first.
  virtual void Describe(Fields&) {}

  virtual void OnWake() {}
  virtual void OnEnable() {}
  virtual void OnStart() {}
  virtual void OnFixedUpdate() {}
  virtual void OnUpdate() {}
  virtual void OnLateUpdate() {}
  virtual void OnDisable() {}
  // Only for a component that was woken.
  virtual void OnDestroy() {}
  // A camera began or ceased to see a drawable on the same object.
  virtual void OnBecameVisible() {}
  virtual void OnBecameInvisible() {}

 private:
  friend class Scene;
  friend class SceneObject;
  friend class TemplateBuilder;

  void SyncRunning();
  void End();

  SceneObject* _host = nullptr;
  const ComponentType* _type = nullptr;
  std::array<int, kTickCount> _tickSlots{-1, -1, -1};
  bool _enabled = true;
  bool _woken = false;
  bool _started = false;
  bool _running = false;
  bool _ending = false;
};

// An update that T does not override keeps the base class's type; a private one fails the test as well.
#define ENGINE_OVERRIDES(T, Hook) \
  !requires { requires std::is_same_v<decltype(&T::Hook), void (Component::*)()>; }

template <class T>
inline constexpr ComponentType kComponentType = {
    []() -> Component* { return new T(); },
    {ENGINE_OVERRIDES(T, OnFixedUpdate), ENGINE_OVERRIDES(T, OnUpdate), ENGINE_OVERRIDES(T, OnLateUpdate)},
    [](Component& component) -> ContactListener* {
      if constexpr (std::is_base_of_v<ContactListener, T>) return &static_cast<T&>(component);
      return nullptr;
    }};

#undef ENGINE_OVERRIDES

}  // namespace engine

// Lets templates name a component class. Put it in the class's .cpp.
#define REGISTER_COMPONENT(Type) \
  REGISTER(const ::engine::ComponentType*, #Type, &::engine::kComponentType<Type>)
