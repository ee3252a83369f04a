#pragma once

#include <concepts>
#include <cstdint>
#include <functional>
#include <memory>
#include <typeinfo>
#include <vector>

namespace engine {

class Object;

// Names one object for ever: its slot is reused, but never with the same generation.
struct ObjectId {
  uint32_t index = 0;
  uint32_t generation = 0;

  bool operator==(const ObjectId&) const = default;
};

namespace detail {

struct ObjectSlot {
  Object* object = nullptr;
  uint32_t generation = 1;
  bool alive = false;
};

extern constinit std::vector<ObjectSlot> objectSlots;

inline const ObjectSlot* FindSlot(ObjectId id) {
  const bool current = id.generation != 0 && objectSlots[id.index].generation == id.generation;
  return current ? &objectSlots[id.index] : nullptr;
}

[[noreturn]] void ThrowBadHandle(const std::type_info& type, bool wasSet);

}  // namespace detail

// The base of whatever can be held by a Handle or own a callback, a routine or a tween. An object is alive,
// then destroyed (still usable, but its handles test false), then freed. Main thread only.
class Object {
 public:
  Object();
  virtual ~Object();
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;

  ObjectId Id() const { return _id; }
  // A number that no other object of this process has had.
  int InstanceId() const { return _instanceId; }
  bool IsDestroyed() const { return !detail::objectSlots[_id.index].alive; }

 protected:
  void MarkDestroyed() { detail::objectSlots[_id.index].alive = false; }

 private:
  friend struct Retire;

  ObjectId _id;
  int _instanceId;
};

// A weak reference. It tests true while its object is alive, can still be used between the object's
// destruction and the end of that frame, and throws when used after that or while empty.
template <class T>
class Handle {
 public:
  Handle() = default;
  Handle(std::nullptr_t) {}
  Handle(T* object) : _id(object ? static_cast<const Object*>(object)->Id() : ObjectId{}) {}
  Handle(T& object) : Handle(&object) {}
  template <class Derived>
  requires(!std::same_as<Derived, T> && std::convertible_to<Derived*, T*>) Handle(Handle<Derived> other)
      : _id(other.Id()) {}

  explicit operator bool() const {
    const auto* slot = detail::FindSlot(_id);
    return slot && slot->alive;
  }

  T* operator->() const {
    const auto* slot = detail::FindSlot(_id);
    if (!slot) detail::ThrowBadHandle(typeid(T), IsSet());
    return static_cast<T*>(slot->object);
  }
  T& operator*() const { return *operator->(); }

  // The object while it is alive, else null.
  T* Get() const { return *this ? operator->() : nullptr; }
  // The same object as another class; empty if it is not of that class or no longer alive.
  template <class Other>
  Handle<Other> As() const {
    return dynamic_cast<Other*>(Get());
  }
  // Whether it ever referred to anything.
  bool IsSet() const { return _id.generation != 0; }
  ObjectId Id() const { return _id; }

  bool operator==(const Handle&) const = default;

 private:
  ObjectId _id;
};

// Destroys an object now and frees it when the frame ends.
struct Retire {
  void operator()(Object* object) const;
};

// The one owner of an object. Letting go of it is safe even from inside the object's own code.
template <class T>
using Owned = std::unique_ptr<T, Retire>;

template <class T, class... Args>
Owned<T> MakeOwned(Args&&... args) {
  return Owned<T>(new T(std::forward<Args>(args)...));
}

}  // namespace engine

template <class T>
struct std::hash<engine::Handle<T>> {
  size_t operator()(engine::Handle<T> handle) const { return handle.Id().index; }
};
